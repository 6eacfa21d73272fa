#include "Aufgabenfenster.h"
#include "Aufgabendatei.h"
#include "CellRow.h"
#include "Lehrtexte.h"
#include "Meldungstexte.h"
#include "Testhilfen.h"
#include "Zufallsaufgabe.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QDir>
#include <QtTest>

namespace {

// Answers the next file dialog with a path, as a pupil who typed it there,
// and notes what the dialog showed.
class Dateidialogantwort : public QObject
{
public:
    explicit Dateidialogantwort(const QString &pfad)
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this, pfad] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            m_timer.stop();
            titel = dialog->windowTitle();
            filter = dialog->nameFilters();
            for (const QAbstractButton *knopf : dialog->findChildren<QAbstractButton *>())
                knoepfe << knopf->text();
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name)
                qFatal("the file dialog has no name field");
            name->setText(pfad);
            QTest::keyClick(name, Qt::Key_Return);
        });
        m_timer.start();
    }

    QString titel;
    QStringList filter;
    QStringList knoepfe;

private:
    QTimer m_timer;
};

// The file in which Qt's file dialog on Linux would keep the folders it
// visited: its bytes, or nothing where there is none.
QByteArray einstellungenVonQt()
{
    QFile datei(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                + QStringLiteral("/QtProject.conf"));
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("(keine)");
}

// The queue's answers in the words of the box, without the caption.
QStringList texte(const QList<Meldung> &meldungen)
{
    QStringList t;
    for (const Meldung &m : meldungen)
        t << m.titel + QStringLiteral(": ") + m.text;
    return t;
}

} // namespace

class TstAufgaben : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void erstAufWunsch_data();
    void erstAufWunsch();
    void abspielen();
    void fragen_data();
    void fragen();
    void antwortenFolgenDerSchlange();
    void vonVorn();
    void schlechteDatei_data();
    void schlechteDatei();
    void zeileJetztAbgelehnt();
    void verlaufRundreise();
    void verlaufZuLang_data();
    void verlaufZuLang();
    void verlaufLeer();
    void antwortenOhneUnnoetigeRollleiste_data();
    void antwortenOhneUnnoetigeRollleiste();
    void zufallsaufgabe();
    void nurMitTasten();
    void dateiAblegen();
    void zugaenglichUndTasten();

private:
    QString schreibe(const QString &name, const QByteArray &inhalt) const;
    TAufgabenForm *form() const { return m_p->fenster.FormAufgaben.get(); }
    template<typename T>
    T *teil(const char *name) const
    {
        T *w = form()->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("missing %s", name);
        return w;
    }
    QString text(const char *label) const { return teil<QLabel>(label)->text(); }
    QString zeile() const { return verbindeZellen(m_p->zellen()); }
    QStringList antworten() const;
    void weiter() const { QTest::mouseClick(teil<QPushButton>("BtnWeiter"), Qt::LeftButton); }
    // Takes a choice with the mouse; antworte() answers with it too.
    QRadioButton *waehle(const QString &antwort) const;
    void antworte(const QString &antwort) const;
    bool frageOffen() const { return teil<QGroupBox>("GroupFrage")->isVisible(); }
    // Plays the Aufgabe to its end, each question answered with its first
    // choice; what each step showed, one line each.
    QStringList spieleAb(Meldungsfaenger &faenger);
    void oeffneUeberDialog(const QString &pfad) const;

    std::unique_ptr<Testprogramm> m_p;
    std::unique_ptr<QTemporaryDir> m_ordner;
};

void TstAufgaben::init()
{
    // The file dialog that the test fills in is Qt's own; Windows' native one
    // has no fields a test can reach.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    verbieteQtMeldungen();
    m_p = std::make_unique<Testprogramm>();
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
    QVERIFY(m_p->zeige());
}

void TstAufgaben::cleanup()
{
    m_p.reset();
    m_ordner.reset();
}

QString TstAufgaben::schreibe(const QString &name, const QByteArray &inhalt) const
{
    const QString pfad = m_ordner->filePath(name);
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
        qFatal("cannot write %s", qPrintable(pfad));
    return pfad;
}

QStringList TstAufgaben::antworten() const
{
    QStringList namen;
    for (const QRadioButton *knopf : teil<QGroupBox>("GroupFrage")->findChildren<QRadioButton *>())
        namen << knopf->accessibleName();
    return namen;
}

QRadioButton *TstAufgaben::waehle(const QString &antwort) const
{
    for (QRadioButton *knopf : teil<QGroupBox>("GroupFrage")->findChildren<QRadioButton *>()) {
        if (knopf->accessibleName() == antwort) {
            QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(4, knopf->height() / 2));
            return knopf;
        }
    }
    qFatal("no choice %s", qPrintable(antwort));
}

void TstAufgaben::antworte(const QString &antwort) const
{
    waehle(antwort);
    QTest::mouseClick(teil<QPushButton>("BtnAntworten"), Qt::LeftButton);
}

QStringList TstAufgaben::spieleAb(Meldungsfaenger &faenger)
{
    QStringList protokoll;
    for (int i = 0; i < 1000; ++i) {
        const QString schritt = text("LZeile");
        const int vorher = faenger.meldungen.size();
        if (frageOffen()) {
            const QStringList moeglich = antworten();
            antworte(moeglich.value(0));
            protokoll << schritt + QStringLiteral(" [") + moeglich.join(QLatin1Char('/')) + QStringLiteral("] ")
                             + text("LUrteil");
        } else if (teil<QPushButton>("BtnWeiter")->isEnabled()) {
            weiter();
            protokoll << schritt;
        } else {
            return protokoll;
        }
        protokoll.last() += QStringLiteral(" → ") + zeile();
        for (const Meldung &m : faenger.meldungen.mid(vorher))
            protokoll.last() += QStringLiteral(" | ") + m.text;
    }
    qFatal("no end");
}

void TstAufgaben::oeffneUeberDialog(const QString &pfad) const
{
    Dateidialogantwort antwort(pfad);
    QTest::mouseClick(teil<QPushButton>("BtnOeffnen"), Qt::LeftButton);
    QCOMPARE(antwort.titel, QStringLiteral("Aufgabe öffnen"));
    QCOMPARE(antwort.filter, QStringList({"Aufgaben (*.wartolin)", "Alle Dateien (*)"}));
    // Qt's own dialog speaks German as the rest of the program does.
    QVERIFY2(antwort.knoepfe.contains(QStringLiteral("Abbrechen")), qPrintable(antwort.knoepfe.join(',')));
}

void TstAufgaben::erstAufWunsch_data()
{
    QTest::addColumn<bool>("mitTaste");
    QTest::newRow("Menü") << false;
    QTest::newRow("Alt+U") << true;
}

void TstAufgaben::erstAufWunsch()
{
    QFETCH(bool, mitTaste);
    // Nothing of the window is made before the pupil asks.
    m_p->klicke("SpBErzeugen");
    QVERIFY(!form());
    if (mitTaste)
        QTest::keyClick(m_p->feld(), Qt::Key_U, Qt::AltModifier);
    else
        m_p->kind<QAction>("MenueAufgaben")->trigger();
    QVERIFY(form());
    QTRY_VERIFY(form()->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(form()));
    QCOMPARE(form()->windowTitle(), QStringLiteral("Aufgaben"));
    QVERIFY(!form()->isModal());
    QCOMPARE(text("LTitel"), QStringLiteral("Noch keine Aufgabe geöffnet."));
    QVERIFY(!teil<QLabel>("LZeileBeschriftung")->isVisible());
    QVERIFY(!teil<QPushButton>("BtnWeiter")->isEnabled());
    QVERIFY(!frageOffen());
    // Beside the main window, not over it, where the screen has room for it
    // on one of its sides (the main window stands in the middle).
    const QRect platz = m_p->haupt.screen()->availableGeometry();
    const QRect haupt = m_p->haupt.frameGeometry();
    const QSize groesse = form()->frameGeometry().size();
    const bool raum = platz.right() - haupt.right() >= groesse.width() + 8
                      || haupt.left() - platz.left() >= groesse.width() + 8
                      || platz.bottom() - haupt.bottom() >= groesse.height() + 8
                      || haupt.top() - platz.top() >= groesse.height() + 8;
    if (raum)
        QVERIFY(!form()->frameGeometry().intersects(haupt));
    QVERIFY(platz.contains(form()->frameGeometry().topLeft()));
    // Asked again, the same window; Esc only hides it.
    TAufgabenForm *erstes = form();
    QTest::keyClick(form(), Qt::Key_Escape);
    QVERIFY(!erstes->isVisible());
    m_p->kind<QAction>("MenueAufgaben")->trigger();
    QCOMPARE(form(), erstes);
    QVERIFY(erstes->isVisible());
}

void TstAufgaben::abspielen()
{
    const QString pfad = schreibe(QStringLiteral("Übung.wartolin"), "\xEF\xBB\xBF# Titel: Wer steht vorne?\r\n"
                                                                    "Erzeugen\r\n"
                                                                    "\r\n"
                                                                    "EinfügenElement 3\r\n"
                                                                    "# zwei hinten an\r\n"
                                                                    "EinfuegenElement 4\r\n"
                                                                    "AnsehenVorne\r\n"
                                                                    "EntfernenElement\r\n"
                                                                    "AnsehenHinten\r\n"
                                                                    "Erzeugen\r\n");
    m_p->klicke("SpBErzeugen");
    m_p->einfuegen(QStringLiteral("alt"));
    {
        Meldungsfaenger faenger;
        m_p->fenster.oeffneAufgabe(pfad);
        QCOMPARE(texte(faenger.meldungen).join('\n'), QString());
    }
    QVERIFY(form() && form()->isVisible());
    QCOMPARE(text("LTitel"), QStringLiteral("Wer steht vorne?"));
    // Opened, it begins afresh: the lines were written for an empty program.
    QCOMPARE(zeile(), QString());
    QCOMPARE(text("LSchritt"), QStringLiteral("Schritt 1 von 7"));
    QCOMPARE(text("LZeile"), QStringLiteral("Erzeugen"));

    struct Erwartet {
        const char *schritt;
        const char *naechste;
        QString zeile;
        QStringList boxen;
    };
    const QList<Erwartet> erwartet = {
        {"Schritt 2 von 7", "EinfuegenElement 3", QString(), {}},
        {"Schritt 3 von 7", "EinfuegenElement 4", QStringLiteral("\"3\""), {}},
        {"Schritt 4 von 7", "AnsehenVorne", QStringLiteral("\"4\"|\"3\""), {}},
        {"Schritt 5 von 7",
         "EntfernenElement",
         QStringLiteral("\"4\"|\"3\""),
         {QStringLiteral("Information: ") + Meldungstext::vorne(QStringLiteral("\"3\""))}},
        {"Schritt 6 von 7", "AnsehenHinten", QStringLiteral("\"4\""), {}},
        {"Schritt 7 von 7",
         "Erzeugen",
         QStringLiteral("\"4\""),
         {QStringLiteral("Information: ") + Meldungstext::hinten(QStringLiteral("\"4\""))}},
        {"Ende der Aufgabe: 7 von 7 Schritten ausgeführt.",
         "keine",
         QStringLiteral("\"4\""),
         {QStringLiteral("Fehler: ") + Meldungstext::SchonErzeugt}},
    };
    for (const Erwartet &e : erwartet) {
        Meldungsfaenger faenger;
        weiter();
        QCOMPARE(text("LSchritt"), QString::fromUtf8(e.schritt));
        QCOMPARE(text("LZeile"), QString::fromUtf8(e.naechste));
        QCOMPARE(zeile(), e.zeile);
        QCOMPARE(texte(faenger.meldungen), e.boxen);
    }
    QVERIFY(!teil<QPushButton>("BtnWeiter")->isEnabled());
    // No questions, no score.
    QCOMPARE(text("LErgebnis"), QString());
    // The inside models followed the same road.
    QCOMPARE(m_p->feld()->text(), QString());
}

void TstAufgaben::fragen_data()
{
    QTest::addColumn<QString>("vorne");
    QTest::addColumn<QString>("entfernt");
    QTest::addColumn<QString>("leer");
    QTest::addColumn<QStringList>("urteile");
    QTest::addColumn<QString>("ergebnis");
    const QString vorne = QStringLiteral("Vorne steht das Element, das am längsten in der Schlange ist: \"3\".");
    const QString entfernt =
        QStringLiteral("Entfernt wird das Element, das vorne steht und am längsten in der Schlange ist: \"3\".");
    const QString leer = QStringLiteral("FALSE: Die Schlange ist nicht leer, sie enthält 1 Element.");
    const QString richtig = QStringLiteral("Richtig. ");
    const QString falsch = QStringLiteral("Falsch. ");
    QTest::newRow("alles richtig") << "\"3\""
                                   << "\"3\""
                                   << "FALSE" << QStringList {richtig + vorne, richtig + entfernt, richtig + leer}
                                   << "3 von 3 richtig";
    QTest::newRow("einmal falsch") << "\"4\""
                                   << "\"3\""
                                   << "FALSE" << QStringList {falsch + vorne, richtig + entfernt, richtig + leer}
                                   << "2 von 3 richtig";
    QTest::newRow("alles falsch") << "wird abgelehnt"
                                  << "\"4\""
                                  << "TRUE" << QStringList {falsch + vorne, falsch + entfernt, falsch + leer}
                                  << "0 von 3 richtig";
}

void TstAufgaben::fragen()
{
    QFETCH(QString, vorne);
    QFETCH(QString, entfernt);
    QFETCH(QString, leer);
    QFETCH(QStringList, urteile);
    QFETCH(QString, ergebnis);
    m_p->fenster.oeffneAufgabe(schreibe(QStringLiteral("fragen.wartolin"), "Erzeugen\n"
                                                                           "EinfuegenElement 3\n"
                                                                           "EinfuegenElement 4\n"
                                                                           "AnsehenVorne ?\n"
                                                                           "EntfernenElement ?\n"
                                                                           "SchlangeLeer ?\n"));
    QSignalSpy ansagen(form(), &TAufgabenForm::angesagt);
    for (int i = 0; i < 3; ++i)
        weiter();
    // Asked before it runs: the row is as it was, the choices are the elements from the front.
    QVERIFY(frageOffen());
    QCOMPARE(teil<QGroupBox>("GroupFrage")->title(), QStringLiteral("Was zeigt AnsehenVorne jetzt?"));
    QCOMPARE(antworten(), QStringList({"\"3\"", "\"4\"", "wird abgelehnt"}));
    QVERIFY(!teil<QPushButton>("BtnWeiter")->isEnabled());
    QVERIFY(!teil<QPushButton>("BtnAntworten")->isEnabled());
    QCOMPARE(zeile(), QStringLiteral("\"4\"|\"3\""));

    const QStringList fragen = {"Was zeigt AnsehenVorne jetzt?", "Was entfernt EntfernenElement jetzt?",
                                "Was antwortet SchlangeLeer jetzt?"};
    const QStringList gewaehlt = {vorne, entfernt, leer};
    const QList<QStringList> boxen = {{QStringLiteral("Information: ") + Meldungstext::vorne(QStringLiteral("\"3\""))},
                                      {},
                                      {QStringLiteral("Information: ") + Meldungstext::LeerFalse}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(teil<QGroupBox>("GroupFrage")->title(), fragen[i]);
        // Each question begins with no choice taken, the last one's answer included.
        for (const QRadioButton *knopf : teil<QGroupBox>("GroupFrage")->findChildren<QRadioButton *>())
            QVERIFY2(!knopf->isChecked(), qPrintable(knopf->text()));
        QVERIFY(!teil<QPushButton>("BtnAntworten")->isEnabled());
        Meldungsfaenger faenger;
        antworte(gewaehlt[i]);
        // The queue's box shows as it does for the button, and after it the verdict with its reason.
        QCOMPARE(texte(faenger.meldungen), boxen[i]);
        const QString urteil = text("LUrteil");
        QCOMPARE(urteil, urteile[i]);
        // A reader hears it too, once the box is closed and the window is
        // active again: that comes from the window system, later under load.
        QTRY_VERIFY_WITH_TIMEOUT(!ansagen.isEmpty() && ansagen.last().at(0).toString().startsWith(urteil), 3000);
    }
    QCOMPARE(zeile(), QStringLiteral("\"4\""));
    QCOMPARE(text("LErgebnis"), ergebnis);
    QVERIFY(ansagen.last().at(0).toString().endsWith(ergebnis));
    QVERIFY(!frageOffen());
}

void TstAufgaben::antwortenFolgenDerSchlange()
{
    m_p->fenster.oeffneAufgabe(schreibe(QStringLiteral("b.wartolin"), "Erzeugen\n"
                                                                      "EinfuegenElement 1\n"
                                                                      "AnsehenHinten ?\n"));
    weiter();
    weiter();
    QCOMPARE(antworten(), QStringList({"\"1\"", "wird abgelehnt"}));
    // While the question waits the pupil works in the main window: the
    // choices follow, the one taken stays taken, and the answer is judged
    // on the queue as it is now.
    QVERIFY(waehle(QStringLiteral("wird abgelehnt"))->isChecked());
    m_p->einfuegen(QStringLiteral("2"));
    QCOMPARE(antworten(), QStringList({"\"1\"", "\"2\"", "wird abgelehnt"}));
    QCOMPARE(teil<QRadioButton>("RBAntwort3")->isChecked(), true);
    QCOMPARE(text("LUrteil"), QString());
    m_p->kind<QCheckBox>("CBAnfuehrungszeichen")->click();
    QCOMPARE(antworten(), QStringList({"1", "2", "wird abgelehnt"}));
    Meldungsfaenger faenger;
    antworte(QStringLiteral("2"));
    QCOMPARE(text("LUrteil"), QStringLiteral("Richtig. Hinten steht das Element, das zuletzt eingefügt wurde: 2."));
}

void TstAufgaben::vonVorn()
{
    m_p->fenster.oeffneAufgabe(schreibe(QStringLiteral("a.wartolin"), "Erzeugen\n"
                                                                      "EinfuegenElement 7\n"
                                                                      "AnsehenVorne ?\n"
                                                                      "EinfuegenElement 8\n"));
    weiter();
    weiter();
    {
        Meldungsfaenger faenger;
        antworte(QStringLiteral("wird abgelehnt"));
    }
    QVERIFY(text("LUrteil").startsWith(QStringLiteral("Falsch.")));
    QCOMPARE(zeile(), QStringLiteral("\"7\""));
    QTest::mouseClick(teil<QPushButton>("BtnVonVorn"), Qt::LeftButton);
    // Neu beginnen first: no queue, the first line next, nothing judged.
    QCOMPARE(zeile(), QString());
    QCOMPARE(text("LSchritt"), QStringLiteral("Schritt 1 von 4"));
    QCOMPARE(text("LUrteil"), QString());
    {
        Meldungsfaenger faenger;
        weiter();
        QCOMPARE(faenger.meldungen.size(), 0); // Erzeugen is not refused: there is no queue
    }
    weiter();
    {
        Meldungsfaenger faenger;
        antworte(QStringLiteral("\"7\""));
    }
    weiter();
    QCOMPARE(zeile(), QStringLiteral("\"8\"|\"7\""));
    QCOMPARE(text("LErgebnis"), QStringLiteral("1 von 1 richtig"));
}

void TstAufgaben::schlechteDatei_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<bool>("ueberDialog");
    QTest::addColumn<QString>("erwartet"); // what the box must name
    QTest::newRow("unbekannte Operation") << "falsch.wartolin" << QByteArray("Erzeugen\nEinfuegen\n") << false << "2";
    QTest::newRow("über Öffnen…") << "falsch2.wartolin" << QByteArray("Erzeugen\n\nAnsehenVorne\nSpringen\n") << true
                                  << "4";
    QTest::newRow("Ordner") << "ordner" << QByteArray() << false << "";
    QTest::newRow("fehlt") << "gibtesnicht.wartolin" << QByteArray() << false << "";
}

void TstAufgaben::schlechteDatei()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, ueberDialog);
    QFETCH(QString, erwartet);
    QString pfad = m_ordner->filePath(name);
    if (name == QLatin1String("ordner"))
        QVERIFY(QDir(m_ordner->path()).mkdir(name));
    else if (!inhalt.isEmpty())
        pfad = schreibe(name, inhalt);

    m_p->fenster.oeffneAufgabe(schreibe(QStringLiteral("gut.wartolin"), "# Titel: Gut\nErzeugen\nEinfuegenElement 1\n"
                                                                        "AnsehenVorne ?\n"));
    weiter();
    weiter();
    const QString vorherZeile = zeile();
    const QString vorherSchritt = text("LSchritt");
    Meldungsfaenger faenger;
    if (ueberDialog)
        oeffneUeberDialog(pfad);
    else
        m_p->fenster.oeffneAufgabe(pfad);
    QTRY_COMPARE(faenger.meldungen.size(), 1);
    const Meldung &m = faenger.meldungen.first();
    QCOMPARE(m.titel, QStringLiteral("Fehler"));
    QCOMPARE(m.icon, QMessageBox::Critical);
    QVERIFY2(m.text.contains(name), qPrintable(m.text));
    if (!erwartet.isEmpty())
        QVERIFY2(m.text.contains(erwartet), qPrintable(m.text));
    // Nothing changed: the queue, the Aufgabe loaded and where it stands.
    QCOMPARE(zeile(), vorherZeile);
    QCOMPARE(text("LTitel"), QStringLiteral("Gut"));
    QCOMPARE(text("LSchritt"), vorherSchritt);
    QVERIFY(frageOffen());
    QCOMPARE(antworten(), QStringList({"\"1\"", "wird abgelehnt"}));
}

void TstAufgaben::zeileJetztAbgelehnt()
{
    m_p->fenster.oeffneAufgabe(schreibe(QStringLiteral("text.wartolin"), "Erzeugen\nEinfuegenElement abc\n"));
    weiter();
    // The pupil allows only numbers after the file was read.
    m_p->kind<QCheckBox>("CBnurZahlen")->click();
    QVERIFY(m_p->fenster.optionen.nurZahlen());
    Meldungsfaenger faenger;
    weiter();
    QCOMPARE(faenger.meldungen.size(), 1);
    QCOMPARE(faenger.meldungen.first().titel, QStringLiteral("Fehler"));
    QVERIFY2(faenger.meldungen.first().text.startsWith(
                 QStringLiteral("Die Zeile „EinfuegenElement abc“ wird nicht ausgeführt: ")),
             qPrintable(faenger.meldungen.first().text));
    QCOMPARE(zeile(), QString());
    QCOMPARE(m_p->feld()->text(), QString());
    QCOMPARE(text("LSchritt"), QStringLiteral("Schritt 2 von 2"));
    // Allowed again, the line runs.
    m_p->kind<QCheckBox>("CBnurZahlen")->click();
    weiter();
    QCOMPARE(zeile(), QStringLiteral("\"abc\""));
}

void TstAufgaben::verlaufRundreise()
{
    m_p->kind<QAction>("MenueAufgaben")->trigger();
    QVERIFY(form());
    // The teacher works in the main window as always; what came before Erzeugen is not kept.
    Meldungsfaenger faenger;
    m_p->klicke("SpBAnsehenVorne");
    m_p->klicke("SpBErzeugen");
    m_p->einfuegen(QStringLiteral("Äpfel & Birnen"));
    m_p->einfuegen(QStringLiteral("  zwei  "));
    m_p->einfuegen(QString());
    m_p->klicke("SpBAnsehenVorne");
    m_p->klicke("SpBLoeschenElement");
    m_p->klicke("SpBSchlangeLeer");
    m_p->klicke("SpBAnsehenHinten");
    m_p->klicke("SpBErzeugen");
    QTRY_COMPARE(faenger.meldungen.size(), 5);
    const QString zeileVorher = zeile();
    const QStringList boxenVorher = texte(faenger.meldungen.mid(1));
    const QByteArray einstellungenVorher = einstellungenVonQt();

    const QString pfad = m_ordner->filePath(QStringLiteral("Verlauf.wartolin"));
    {
        Dateidialogantwort antwort(pfad);
        QTest::mouseClick(teil<QPushButton>("BtnVerlaufSpeichern"), Qt::LeftButton);
        QCOMPARE(antwort.titel, QStringLiteral("Verlauf speichern"));
        QVERIFY2(antwort.knoepfe.contains(QStringLiteral("Abbrechen")), qPrintable(antwort.knoepfe.join(',')));
    }
    QVERIFY(QFile::exists(pfad));
    // The box says where, as the path is written on this system.
    QCOMPARE(texte(faenger.meldungen.mid(5)),
             QStringList {QStringLiteral("Information: Der Verlauf ist gespeichert in „%1“.")
                              .arg(QDir::toNativeSeparators(pfad))});

    m_p->kind<QAction>("MenueNeubeginnen")->trigger();
    QCOMPARE(zeile(), QString());
    oeffneUeberDialog(pfad);
    QCOMPARE(text("LSchritt"), QStringLiteral("Schritt 1 von 9"));
    faenger.meldungen.clear();
    const QStringList protokoll = spieleAb(faenger);
    QCOMPARE(protokoll.size(), 9);
    QCOMPARE(zeile(), zeileVorher);
    QCOMPARE(texte(faenger.meldungen), boxenVorher);
    // Saved and opened through the dialogs, and no trace of either kept.
    QCOMPARE(einstellungenVonQt(), einstellungenVorher);
}

void TstAufgaben::verlaufZuLang_data()
{
    QTest::addColumn<QString>("text"); // inserted each time; empty: SchlangeLeer
    QTest::addColumn<int>("operationen");
    QTest::addColumn<int>("behalten"); // -1: as many as the size allows
    // The file must open again: one of the reader's lines stays for a title.
    QTest::newRow("more lines than a file holds")
        << QString() << AufgabeHoechstensZeilen + 5 << AufgabeHoechstensZeilen - 1;
    QTest::newRow("more bytes than a file holds") << QString(1000, QLatin1Char('x')) << 2000 << -1;
}

// The box before saving a cut record names as many operations as the file holds.
void TstAufgaben::verlaufZuLang()
{
    QFETCH(QString, text);
    QFETCH(int, operationen);
    QFETCH(int, behalten);
    Operation operation;
    m_p->fenster.mitschrift.operationAusgefuehrt(operation); // Erzeugen
    operation.art = text.isEmpty() ? Operationsart::SchlangeLeer : Operationsart::EinfuegenElement;
    operation.eingabe = operation.element = text;
    for (int i = 1; i < operationen; ++i)
        m_p->fenster.mitschrift.operationAusgefuehrt(operation);
    QVERIFY(m_p->fenster.mitschrift.abgeschnitten());

    m_p->kind<QAction>("MenueAufgaben")->trigger();
    QVERIFY(form());
    const QString pfad = m_ordner->filePath(QStringLiteral("Verlauf.wartolin"));
    Meldungsfaenger faenger;
    {
        Dateidialogantwort antwort(pfad);
        QTest::mouseClick(teil<QPushButton>("BtnVerlaufSpeichern"), Qt::LeftButton);
    }
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const AufgabeGelesen gelesen = leseAufgabe(datei.readAll(), false);
    QVERIFY2(gelesen.gelungen(), qPrintable(gelesen.fehler));
    const int gespeichert = int(gelesen.aufgabe.zeilen.size());
    if (behalten >= 0)
        QCOMPARE(gespeichert, behalten);
    QCOMPARE(texte(faenger.meldungen),
             (QStringList {QStringLiteral("Information: Der Verlauf ist zu lang für eine Datei; gespeichert werden "
                                          "die ersten %1 Operationen.")
                               .arg(schreibeZahl(gespeichert)),
                           QStringLiteral("Information: Der Verlauf ist gespeichert in „%1“.")
                               .arg(QDir::toNativeSeparators(pfad))}));
}

// Before the first operation there is nothing to save; the box says when
// the record begins (a refused request before any Erzeugen is recorded too).
void TstAufgaben::verlaufLeer()
{
    m_p->kind<QAction>("MenueAufgaben")->trigger();
    QVERIFY(form());
    Meldungsfaenger faenger;
    QTest::mouseClick(teil<QPushButton>("BtnVerlaufSpeichern"), Qt::LeftButton);
    QCOMPARE(texte(faenger.meldungen),
             QStringList {QStringLiteral("Information: Noch gibt es keinen Verlauf zu speichern: Er beginnt mit der "
                                         "ersten Operation und nach jedem Erzeugen neu.")});
}

void TstAufgaben::antwortenOhneUnnoetigeRollleiste_data()
{
    QTest::addColumn<int>("elemente"); // in the queue when AnsehenVorne is asked
    QTest::addColumn<bool>("rollen");
    QTest::newRow("vier Antworten") << 3 << false;
    QTest::newRow("neun Antworten") << 8 << true;
}

// Choices the box can hold stand whole without a scroll bar; only more scroll.
void TstAufgaben::antwortenOhneUnnoetigeRollleiste()
{
    QFETCH(int, elemente);
    QFETCH(bool, rollen);
    QByteArray datei = "Erzeugen\n";
    for (int i = 1; i <= elemente; ++i)
        datei += "EinfuegenElement " + QByteArray::number(i) + '\n';
    m_p->fenster.oeffneAufgabe(schreibe(QStringLiteral("vorne.wartolin"), datei + "AnsehenVorne ?\n"));
    for (int i = 0; i <= elemente; ++i)
        weiter();
    QVERIFY(frageOffen());
    QCOMPARE(antworten().size(), elemente + 1);
    auto *bereich = teil<QScrollArea>("ScrollAntworten");
    // Laid out first: before that no scroll bar shows either way.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(bereich->verticalScrollBar()->isVisible(), rollen);
    if (rollen)
        return;
    for (const QRadioButton *knopf : bereich->findChildren<QRadioButton *>()) {
        const QRect wo(knopf->mapTo(bereich->viewport(), QPoint(0, 0)), knopf->size());
        QVERIFY2(bereich->viewport()->rect().contains(wo), qPrintable(knopf->accessibleName()));
    }
}

void TstAufgaben::zufallsaufgabe()
{
    m_p->kind<QAction>("MenueAufgaben")->trigger();
    QCOMPARE(teil<QSpinBox>("SpinLaenge")->value(), 12);
    teil<QSpinBox>("SpinStartwert")->setValue(4711);
    QStringList durchlaeufe[2];
    for (QStringList &durchlauf : durchlaeufe) {
        QTest::mouseClick(teil<QPushButton>("BtnZufallsaufgabe"), Qt::LeftButton);
        QCOMPARE(text("LTitel"), QStringLiteral("Zufallsaufgabe mit 12 Operationen, Startwert 4711"));
        QCOMPARE(text("LSchritt"), QStringLiteral("Schritt 1 von 12"));
        QCOMPARE(text("LZeile"), QStringLiteral("Erzeugen"));
        Meldungsfaenger faenger;
        durchlauf = spieleAb(faenger);
    }
    QVERIFY2(durchlaeufe[0].size() == 12, qPrintable(durchlaeufe[0].join('\n')));
    QCOMPARE(durchlaeufe[1], durchlaeufe[0]);
    QVERIFY2(durchlaeufe[0].join('\n').contains(QStringLiteral(" ?")), qPrintable(durchlaeufe[0].join('\n')));
    // Another start value, another Aufgabe.
    teil<QSpinBox>("SpinStartwert")->setValue(4712);
    QTest::mouseClick(teil<QPushButton>("BtnZufallsaufgabe"), Qt::LeftButton);
    Meldungsfaenger faenger;
    QVERIFY(spieleAb(faenger) != durchlaeufe[0]);
}

void TstAufgaben::nurMitTasten()
{
    m_p->fenster.oeffneAufgabe(schreibe(QStringLiteral("tasten.wartolin"), "Erzeugen\n"
                                                                           "EinfuegenElement 5\n"
                                                                           "EinfuegenElement 6\n"
                                                                           "AnsehenHinten ?\n"));
    QVERIFY(QTest::qWaitForWindowActive(form()));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
    QTRY_VERIFY(frageOffen());
    // Weiter led straight on to the choices.
    auto *erste = qobject_cast<QRadioButton *>(QApplication::focusWidget());
    QVERIFY(erste);
    QCOMPARE(erste->accessibleName(), QStringLiteral("\"5\""));
    QTest::keyClick(erste, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    auto *zweite = qobject_cast<QRadioButton *>(QApplication::focusWidget());
    QVERIFY(zweite && zweite->isChecked());
    QCOMPARE(zweite->accessibleName(), QStringLiteral("\"6\""));
    Meldungsfaenger faenger;
    QTest::keyClick(zweite, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(text("LUrteil").startsWith(QStringLiteral("Richtig. ")));
    QCOMPARE(texte(faenger.meldungen),
             QStringList({QStringLiteral("Information: ") + Meldungstext::hinten(QStringLiteral("\"6\""))}));
    QCOMPARE(text("LErgebnis"), QStringLiteral("1 von 1 richtig"));
    // The keyboard is back in this window after the queue's box.
    QTRY_VERIFY(form()->isActiveWindow());
    QVERIFY(form()->isAncestorOf(QApplication::focusWidget()));
    // Alt+V starts again. (Under Wine the box hands the activation back to
    // the main window first and on to this one a moment later: the key must
    // not reach the main window meanwhile.)
    QTest::qWait(300);
    QTRY_VERIFY(form()->isActiveWindow());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
    QTRY_COMPARE(text("LSchritt"), QStringLiteral("Schritt 1 von 4"));
}

void TstAufgaben::dateiAblegen()
{
    const QString pfad = schreibe(QStringLiteral("abgelegt.wartolin"), "# Titel: Abgelegt\nErzeugen\n");
    // A file manager offers the file's name as text too, which an entry field would take.
    QMimeData daten;
    daten.setUrls({QUrl::fromLocalFile(pfad)});
    daten.setText(pfad);
    QMimeData zwei;
    zwei.setUrls({QUrl::fromLocalFile(pfad), QUrl::fromLocalFile(pfad)});
    // Two files at once are not taken; one is, on the main window's entry field too.
    for (QWidget *ziel : {static_cast<QWidget *>(m_p->feld()), static_cast<QWidget *>(&m_p->haupt)}) {
        QDragEnterEvent zweiBetreten(QPoint(2, 2), Qt::CopyAction, &zwei, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &zweiBetreten);
        QVERIFY(!zweiBetreten.isAccepted() || ziel == m_p->feld());
        QDragEnterEvent betreten(QPoint(2, 2), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &betreten);
        QVERIFY(betreten.isAccepted());
        QDropEvent ablegen(QPointF(2, 2), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &ablegen);
        QVERIFY(ablegen.isAccepted());
        QTRY_VERIFY(form() && form()->isVisible());
        QCOMPARE(text("LTitel"), QStringLiteral("Abgelegt"));
        QCOMPARE(m_p->feld()->text(), QString());
        form()->close();
    }
}

void TstAufgaben::zugaenglichUndTasten()
{
    m_p->fenster.oeffneAufgabe(schreibe(QStringLiteral("z.wartolin"), "Erzeugen\nEinfuegenElement a&b\n"
                                                                      "AnsehenVorne ?\n"));
    weiter();
    weiter();
    QVERIFY(frageOffen());
    // An ampersand in an element is shown, not taken as an access key.
    QCOMPARE(antworten(), QStringList({"\"a&b\"", "wird abgelehnt"}));
    QCOMPARE(teil<QRadioButton>("RBAntwort1")->text(), QStringLiteral("\"a&&b\""));
    // Every control a reader reaches has a German name.
    for (const QWidget *w : form()->findChildren<QWidget *>()) {
        // A spin box's own field is read as the spin box.
        if (!w->isVisibleTo(form()) || !(w->focusPolicy() & Qt::TabFocus)
            || qobject_cast<const QAbstractSpinBox *>(w->parentWidget()))
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(w));
        QVERIFY2(iface && !iface->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(teil<QSpinBox>("SpinStartwert"))->text(QAccessible::Name),
             QStringLiteral("Startwert"));
    QCOMPARE(QAccessible::queryAccessibleInterface(teil<QGroupBox>("GroupFrage"))->text(QAccessible::Name),
             QStringLiteral("Was zeigt AnsehenVorne jetzt?"));
    // Access keys once each in this window.
    QStringList tasten;
    for (const QAbstractButton *knopf : form()->findChildren<QAbstractButton *>())
        tasten << QKeySequence::mnemonic(knopf->text()).toString();
    for (const QLabel *label : form()->findChildren<QLabel *>())
        tasten << QKeySequence::mnemonic(label->text()).toString();
    tasten.removeAll(QString());
    tasten.sort();
    QCOMPARE(tasten.join(QLatin1Char(' ')).remove(QStringLiteral("Alt+")), QStringLiteral("A F L S T V W Z"));
    // Tab reaches every control in reading order (Weiter waits for the answer).
    QStringList reihe;
    QWidget *w = teil<QPushButton>("BtnVonVorn");
    for (int i = 0; i < 12; ++i) {
        reihe << w->objectName();
        w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(form()) || !w->isEnabled()
               || qobject_cast<const QAbstractSpinBox *>(w->parentWidget()))
            w = w->nextInFocusChain();
        if (w == teil<QPushButton>("BtnVonVorn"))
            break;
    }
    // Windows' style takes only the first choice of a group into the chain
    // (the arrows move between them); elsewhere each choice is in it.
    if (!reihe.contains(QStringLiteral("RBAntwort2")))
        reihe.insert(reihe.indexOf(QStringLiteral("RBAntwort1")) + 1, QStringLiteral("RBAntwort2"));
    QCOMPARE(reihe.join(QLatin1Char(' ')), QStringLiteral("BtnVonVorn RBAntwort1 RBAntwort2 BtnOeffnen "
                                                          "BtnVerlaufSpeichern BtnZufallsaufgabe SpinLaenge "
                                                          "SpinStartwert"));
    // Nothing cut off, the question and a long verdict included.
    QCOMPARE(findeAbgeschnitteneBeschriftungen(form()), QStringList());
    {
        Meldungsfaenger faenger;
        antworte(QStringLiteral("\"a&b\""));
    }
    QCOMPARE(findeAbgeschnitteneBeschriftungen(form()), QStringList());
}

WARTOLIN_FENSTERTEST(TstAufgaben)
#include "tst_aufgaben.moc"
