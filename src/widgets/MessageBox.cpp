#include "MessageBox.h"

#include "Edition.h"
#include "Windowing.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextStream>

#include <algorithm>

namespace {

// No box shows more than this; it spares measuring a huge text.
constexpr int MaxCharacters = 2000;

// A word wider than the box gets a break opportunity between each two of its
// characters, so no line is wider than the box may be. They go only between
// grapheme clusters: never inside a surrogate pair or between a letter and
// its combining marks.
QString withBreakOpportunities(const QString &text, const QFontMetrics &fm, int width)
{
    QString result;
    result.reserve(text.size() * 2);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    qsizetype start = 0;
    for (qsizetype end = words.toNextBoundary(); end != -1; end = words.toNextBoundary()) {
        const QString word = text.mid(start, end - start);
        start = end;
        if (fm.horizontalAdvance(word) <= width) {
            result += word;
            continue;
        }
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
        qsizetype from = 0;
        for (qsizetype to = graphemes.toNextBoundary(); to != -1; to = graphemes.toNextBoundary()) {
            if (from > 0)
                result += QChar(0x200B); // zero-width space: a line may break here
            result += QStringView(word).mid(from, to - from);
            from = to;
        }
    }
    return result;
}

// The last grapheme boundary at or before `pos`, so a cut text keeps whole characters.
qsizetype graphemeBoundaryAtOrBefore(const QString &text, qsizetype pos)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    boundaries.setPosition(pos);
    if (boundaries.isAtBoundary())
        return pos;
    return std::max<qsizetype>(0, boundaries.toPreviousBoundary());
}

// What the box's label shows for a text: long words get break opportunities so
// no line is wider than `width`, and a text taller than `height` is cut to the
// longest beginning that fits, ending in an ellipsis.
QString displayText(const QString &text, const QFontMetrics &fm, int width, int height)
{
    const auto fits = [&](const QString &t) {
        return fm.boundingRect(QRect(0, 0, width, 1 << 24), Qt::TextWordWrap, t).height() <= height;
    };
    const QString whole = withBreakOpportunities(text, fm, width);
    if (text.size() <= MaxCharacters && fits(whole))
        return whole;
    // The longest beginning that fits, with an ellipsis to show the cut.
    const QChar ellipsis(0x2026);
    qsizetype good = 0;
    qsizetype bad = std::min<qsizetype>(text.size(), MaxCharacters) + 1;
    while (bad - good > 1) {
        const qsizetype middle = (good + bad) / 2;
        if (fits(withBreakOpportunities(text.left(graphemeBoundaryAtOrBefore(text, middle)), fm, width) + ellipsis))
            good = middle;
        else
            bad = middle;
    }
    return withBreakOpportunities(text.left(graphemeBoundaryAtOrBefore(text, good)), fm, width) + ellipsis;
}

// Centred on the screen, not over the window that asks. Its text is read,
// not worked on: a label that lets the mouse select its text keeps a text
// document that announces every change of its text to assistive technology,
// while the label's accessible offers no text to go with it (Qt 6.8's bridge
// says so on stderr for every box). Without selection there is no document,
// as in a classic Windows box; a screen reader reads the label's name.
class CentredMessageBox : public QMessageBox
{
public:
    CentredMessageBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons,
                      QWidget *parent)
        : QMessageBox(icon, title, text, buttons, parent)
    {
        setTextInteractionFlags(Qt::NoTextInteraction);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        centreOnScreen(this);
    }
    void changeEvent(QEvent *event) override
    {
        // A new style sets the flags it prefers again.
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::StyleChange)
            setTextInteractionFlags(Qt::NoTextInteraction);
    }
};

void show(QWidget *parent, const QString &title, const QString &text, QMessageBox::Icon icon)
{
    // Tests that see the program only from outside (the browser's canvas)
    // read what it answered here; nobody else asks for it.
    static const bool protokoll = qEnvironmentVariableIsSet("WARTOLIN_PROTOKOLL");
    if (protokoll) {
        QTextStream(stdout) << "Meldung " << title << ": "
                            << QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" / ")) << Qt::endl;
    }
    auto *box = new CentredMessageBox(icon, title, text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    auto *ok = qobject_cast<QPushButton *>(box->button(QMessageBox::Ok));
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    // Only what the box shows is guarded; ordinary answers pass unchanged.
    // Assistive technology reads the text as it is, without the break marks.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize area = screen ? screen->availableGeometry().size() : QSize(800, 600);
    const QString displayed =
        displayText(text, QFontMetrics(box->font()), std::min(area.width() / 2, 500), area.height() / 2);
    if (displayed != text) {
        box->setText(displayed);
        const auto labels = box->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            if (label->text() == displayed)
                label->setAccessibleName(text);
        }
    }
    Edition::showModal(box, parent);
}

} // namespace

void showMessage(QWidget *parent, const QString &text, Meldungstyp type)
{
    if (type == Meldungstyp::Fehler)
        show(parent, QStringLiteral("Fehler"), text, QMessageBox::Critical);
    else
        show(parent, QStringLiteral("Information"), text, QMessageBox::Information);
}

void showErrorReport(const QString &title, const QString &text)
{
    show(QApplication::activeWindow(), title, text, QMessageBox::Critical);
}
