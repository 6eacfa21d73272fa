/*
 * Gives the window tests their common tools: driving the main window by object name, recording and
 * closing message boxes, finding clipped captions, turning Qt warnings into failures and starting
 * the application. The message catcher works from a timer, so it must exist before the action that
 * opens a box. The other helpers act at once on the window they are given or hold.
 */
#include "Testhilfen.h"

#include "Accessibility.h"
#include "Anwendung.h"
#include "CellRow.h"
#include "CellRowView.h"
#include "Fensterskalierung.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

Meldungsfaenger::Meldungsfaenger()
{
    // A modal box blocks the test in its own event loop, but timers still fire there, so polling
    // reaches the box while the test waits.
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        Meldung m;
        m.titel = box->windowTitle();
        m.text = box->text();
        m.icon = box->icon();
        m.knoepfe = box->buttons().size();
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        // Without an OK button ok is null and the result false; otherwise OK must answer both
        // Enter and Escape.
        m.okIstStandardUndAbbruch = ok && box->defaultButton() == ok && box->escapeButton() == ok;
        m.geometrie = box->frameGeometry();
        // The label showing the box's text is searched for to get the name a screen reader would
        // be told. If none matches, vorgelesen stays empty.
        for (const QLabel *label : box->findChildren<QLabel *>()) {
            if (label->text() == m.text)
                m.vorgelesen =
                    QAccessible::queryAccessibleInterface(const_cast<QLabel *>(label))->text(QAccessible::Name);
        }
        // Recorded before the box closes, so the entry is there when the blocked call returns. A
        // box that ignored Escape would be recorded again at each tick.
        meldungen << m;
        QTest::keyClick(box, Qt::Key_Escape);
    });
    m_timer.start();
}

bool Testprogramm::zeige()
{
    haupt.show();
    haupt.activateWindow();
    // False if the window does not become active within QtTest's time limit.
    return QTest::qWaitForWindowActive(&haupt);
}

CellRow &Testprogramm::zellen() const
{
    return *kind<CellRowView>("GridSchlange")->model();
}

const CellRowViewport &Testprogramm::ansicht() const
{
    return kind<CellRowView>("GridSchlange")->rowViewport();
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
    // setText replaces the content without key events, so neither a validator nor textEdited comes
    // into play.
    feld()->setText(text);
    klicke("SpBEinfuegenElement");
}

int Testprogramm::px(int layoutPixel) const
{
    // The scale is determined anew at each call, from the main window as it is now.
    return skaliere(layoutPixel, ermittleSkalierung(&haupt));
}

// Returns one line per finding, led by the widget's object name; an empty list means nothing was
// found.
QStringList findeAbgeschnitteneBeschriftungen(const QWidget *fenster)
{
    QStringList befunde;
    const auto melde = [&befunde](const QWidget *w, const QString &was) {
        befunde << w->objectName() + QStringLiteral(": ") + was;
    };
    for (const QWidget *w : fenster->findChildren<QWidget *>()) {
        // isVisibleTo asks whether the widget would show if the window did, so the window itself
        // need not be open.
        if (w->isWindow() || !w->isVisibleTo(fenster))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(w)) {
            if (label->wordWrap()) {
                const QFontMetrics fm(label->font());
                const int zeilen = label->heightForWidth(label->width()) / fm.lineSpacing();
                // The last line needs only its ascent. With a line spacing of 15 and an ascent of
                // 12, three lines need 2 * 15 + 12 = 42 pixels, so a label 41 high is reported.
                if ((zeilen - 1) * fm.lineSpacing() + fm.ascent() > label->height())
                    melde(w, QStringLiteral("%1 lines in %2 pixels").arg(zeilen).arg(label->height()));
                continue;
            }
            if (label->sizeHint().width() > label->width())
                melde(w, QStringLiteral("needs %1 of %2 pixels").arg(label->sizeHint().width()).arg(label->width()));
            // The text's end must not run under the control to its right.
            const QRect text(
                label->pos(),
                QSize(label->fontMetrics().horizontalAdvance(label->text().remove(QLatin1Char('&'))), label->height()));
            for (const QWidget *nachbar :
                 label->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                // Only siblings that are not labels count, measured against the text's own width
                // from the label's left edge, since a label may be wider than its text.
                if (nachbar != label && !qobject_cast<const QLabel *>(nachbar) && nachbar->isVisibleTo(fenster)
                    && nachbar->geometry().intersects(text))
                    melde(w, QStringLiteral("runs into ") + nachbar->objectName());
            }
        } else if (const auto *box = qobject_cast<const QCheckBox *>(w)) {
            // A QCheckBox is a QAbstractButton too, so this branch has to come before the general
            // one; its size hint also covers the indicator.
            if (box->sizeHint().width() > box->width())
                melde(w, QStringLiteral("needs %1 of %2 pixels").arg(box->sizeHint().width()).arg(box->width()));
        } else if (const auto *knopf = qobject_cast<const QAbstractButton *>(w)) {
            // A flat button's caption is centred; its frame may touch the text.
            const int noetig = knopf->fontMetrics().horizontalAdvance(knopf->text().remove(QLatin1Char('&'))) + 2;
            // Buttons without text have no caption to clip and are passed over.
            if (!knopf->text().isEmpty() && noetig > knopf->width())
                melde(w, QStringLiteral("needs %1 of %2 pixels").arg(noetig).arg(knopf->width()));
        } else if (const auto *gruppe = qobject_cast<const QGroupBox *>(w)) {
            // A title 100 pixels wide asks for a box of at least 116.
            if (gruppe->fontMetrics().horizontalAdvance(gruppe->title()) + 16 > gruppe->width())
                melde(w, QStringLiteral("title wider than the box"));
        }
    }
    return befunde;
}

#if QT_VERSION < QT_VERSION_CHECK(6, 3, 0)
namespace {

// The handler that was in place before ours; null as long as ours is not installed.
QtMessageHandler vorheriger = nullptr;

void faengeMeldung(QtMsgType typ, const QMessageLogContext &kontext, const QString &text)
{
    // Passed on first, so the message still reaches the test log before the failure is recorded.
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
    // Installed once only: a second time, vorheriger would be faengeMeldung itself, which would
    // then call itself without end.
    if (!vorheriger)
        vorheriger = qInstallMessageHandler(faengeMeldung);
#endif
}

int fuehreFenstertestAus(int argc, char **argv, const std::function<int()> &test)
{
    // The application must exist before any widget and outlive those the test creates, so texts
    // and accessibility are set up on it before test runs.
    Anwendung app(argc, argv);
    ladeDeutscheTexte(app);
    installAccessibility();
    return test();
}
