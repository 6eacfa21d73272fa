#include "Testhilfen.h"

#include "CellRow.h"
#include "CellRowView.h"
#include "Fensterskalierung.h"

#include <QLineEdit>
#include <QStringList>
#include <QToolButton>
#include <QtTest>

QString verbindeZellen(const CellRow &row)
{
    QStringList texte;
    for (qint64 k = 0; k < row.ColCount(); ++k)
        texte << row.Cells(k);
    return texte.join(QLatin1Char('|'));
}

bool Testprogramm::zeige()
{
    haupt.show();
    haupt.activateWindow();
    return QTest::qWaitForWindowActive(&haupt);
}

CellRow &Testprogramm::zellen() const
{
    return *kind<CellRowView>("GridSchlange")->model();
}

QLineEdit *Testprogramm::feld() const
{
    return kind<QLineEdit>("EdFeld");
}

void Testprogramm::klicke(const char *knopf) const
{
    QTest::mouseClick(kind<QToolButton>(knopf), Qt::LeftButton);
}

void Testprogramm::einfuegen(const QString &text) const
{
    feld()->setText(text);
    klicke("SpBEinfuegenElement");
}

int Testprogramm::px(int layoutPixel) const
{
    return skaliere(layoutPixel, ermittleSkalierung(&haupt));
}

#if QT_VERSION < QT_VERSION_CHECK(6, 3, 0)
namespace {

QtMessageHandler vorheriger = nullptr;

void faengeMeldung(QtMsgType typ, const QMessageLogContext &kontext, const QString &text)
{
    vorheriger(typ, kontext, text);
    if ((typ == QtWarningMsg || typ == QtCriticalMsg)
        && !text.startsWith(QLatin1String("This plugin does not support")))
        QTest::qFail(qPrintable(QStringLiteral("Qt warned: ") + text), kontext.file, kontext.line);
}

} // namespace
#endif

void verbieteQtMeldungen()
{
    // Called in init(): it holds for the test function that follows. The
    // offscreen platform's notes on what it cannot do are not the program's.
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support)")));
#else
    if (!vorheriger)
        vorheriger = qInstallMessageHandler(faengeMeldung);
#endif
}
