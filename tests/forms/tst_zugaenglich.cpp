#include "Anwendung.h"
#include "CellRowView.h"
#include "Info.h"
#include "Opt.h"
#include "Testhilfen.h"
#include "main.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

namespace {

QList<QPair<QAccessible::Event, int>> ereignisse;

void merke(QAccessibleEvent *ereignis)
{
    if (qobject_cast<CellRowView *>(ereignis->object()))
        ereignisse.append({ereignis->type(), ereignis->child()});
}

} // namespace

// What assistive technology is told: names, the cell row as a list, events.
class TstZugaenglich : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void namenOhneZugriffszeichen();
    void zeileAlsListe();
    void ereignisseBeiAenderungen();
    void linkHatDrueckAktion();

private:
    QAccessibleInterface *zeile()
    {
        return QAccessible::queryAccessibleInterface(m_haupt->findChild<CellRowView *>(QStringLiteral("GridSchlange")));
    }
    void klicke(const char *name) { m_haupt->findChild<QToolButton *>(QLatin1String(name))->click(); }
    void einfuegen(const QString &text)
    {
        m_haupt->eingabefeld()->setText(text);
        klicke("SpBEinfuegenElement");
    }

    std::unique_ptr<THauptForm> m_haupt;
    std::unique_ptr<TFormOpt> m_opt;
};

void TstZugaenglich::init()
{
    m_haupt = std::make_unique<THauptForm>();
    m_opt = std::make_unique<TFormOpt>(*m_haupt);
    m_haupt->show();
    ereignisse.clear();
}

void TstZugaenglich::cleanup()
{
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::setActive(false);
    m_opt.reset();
    m_haupt.reset();
}

void TstZugaenglich::namenOhneZugriffszeichen()
{
    const auto name = [](QObject *o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); };
    QCOMPARE(name(m_haupt->eingabefeld()), QStringLiteral("Eintrag"));
    QCOMPARE(name(m_haupt->findChild<QToolButton *>(QStringLiteral("SpBEinfuegenElement"))),
             QStringLiteral("EinfuegenElement"));
    QCOMPARE(name(m_haupt->findChild<QToolButton *>(QStringLiteral("SpBBeenden"))), QStringLiteral("Programmende"));
    QCOMPARE(name(m_opt->findChild<QCheckBox *>(QStringLiteral("CBnurZahlen"))),
             QStringLiteral("nur Zahleneingabe möglich"));
    QCOMPARE(name(m_opt->findChild<QLineEdit *>(QStringLiteral("SpinEditFeld"))),
             QStringLiteral("Breite der Felder (10-150)"));
    QCOMPARE(name(m_opt->findChild<QToolButton *>(QStringLiteral("SpBSchliessen"))), QStringLiteral("Schließen"));
}

void TstZugaenglich::zeileAlsListe()
{
    // Hidden: not among the client area's children.
    QAccessibleInterface *flaeche = QAccessible::queryAccessibleInterface(m_haupt->centralWidget());
    for (int i = 0; i < flaeche->childCount(); ++i)
        QVERIFY(flaeche->child(i)->object() != zeile()->object());

    klicke("SpBErzeugen");
    QCOMPARE(zeile()->role(), QAccessible::List);
    QCOMPARE(zeile()->childCount(), 0); // an empty queue's blank cell is no element
    QVERIFY(flaeche->indexOfChild(zeile()) >= 0);

    einfuegen(QStringLiteral("A"));
    QCOMPARE(zeile()->childCount(), 1);
    QCOMPARE(zeile()->child(0)->text(QAccessible::Description), QStringLiteral("hinten und vorne"));
    einfuegen(QString());
    einfuegen(QStringLiteral("x&y"));
    QAccessibleInterface *liste = zeile();
    QCOMPARE(liste->childCount(), 3);
    QCOMPARE(liste->text(QAccessible::Description), QStringLiteral("3 Elemente"));
    QStringList namen, beschreibungen;
    for (int i = 0; i < liste->childCount(); ++i) {
        QCOMPARE(liste->child(i)->role(), QAccessible::ListItem);
        QCOMPARE(liste->child(i)->parent(), liste);
        QCOMPARE(liste->indexOfChild(liste->child(i)), i);
        namen << liste->child(i)->text(QAccessible::Name);
        beschreibungen << liste->child(i)->text(QAccessible::Description);
    }
    QCOMPARE(namen, QStringList({"\"x&y\"", "\"\"", "\"A\""}));
    QCOMPARE(beschreibungen, QStringList({"hinten", "", "vorne"}));

    m_opt->findChild<QCheckBox *>(QStringLiteral("CBAnfuehrungszeichen"))->click();
    QCOMPARE(liste->child(1)->text(QAccessible::Name), QStringLiteral("leer"));
}

void TstZugaenglich::ereignisseBeiAenderungen()
{
    klicke("SpBErzeugen");
    einfuegen(QStringLiteral("A"));
    QAccessible::setActive(true);
    if (!QAccessible::isActive())
        QSKIP("this platform has no accessibility bridge; the Xvfb run checks the events");
    QAccessible::installUpdateHandler(merke);
    einfuegen(QStringLiteral("B"));
    QVERIFY(ereignisse.contains({QAccessible::ObjectCreated, 0}));
    QVERIFY(ereignisse.contains({QAccessible::NameChanged, 0}));
    ereignisse.clear();
    klicke("SpBLoeschenElement");
    QVERIFY(ereignisse.contains({QAccessible::ObjectDestroyed, 1}));
    ereignisse.clear();
    m_opt->findChild<QCheckBox *>(QStringLiteral("CBAnfuehrungszeichen"))->click();
    QVERIFY(ereignisse.contains({QAccessible::NameChanged, 0}));
    ereignisse.clear();
    m_haupt->findChild<QAction *>(QStringLiteral("MenueNeubeginnen"))->trigger();
    QVERIFY(!ereignisse.isEmpty());
}

void TstZugaenglich::linkHatDrueckAktion()
{
    Browser browser;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "oeffne");
    TInfoForm info;
    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(info.findChild<QWidget *>(QStringLiteral("myLabel2")));
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), TInfoForm::Webadresse);
    QVERIFY(link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(browser.geoeffnet, QList<QUrl>({QUrl(QStringLiteral("http://") + TInfoForm::Webadresse)}));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

int main(int argc, char **argv)
{
    Anwendung app(argc, argv);
    TstZugaenglich test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zugaenglich.moc"
