#include "CellRowView.h"

#include "CellRow.h"

#include <QAccessible>
#include <QEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>

#include <algorithm>
#include <climits>

namespace {

// The layout leaves exactly 18 pixels under the cells for the scroll bar.
class ScrollBarStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_ScrollBarExtent)
            return CellRow::ScrollBarHeight;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

int alsInt(qint64 v)
{
    return int(std::clamp<qint64>(v, 0, INT_MAX));
}

} // namespace

CellRowView::CellRowView(QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_scrollBarStyle(std::make_unique<ScrollBarStyle>())
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken); // always 2 pixels wide
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    QScrollBar *bar = horizontalScrollBar();
    bar->setStyle(m_scrollBarStyle.get());
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setTracking(true); // cells follow the thumb while it is dragged
    bar->setSingleStep(1);
    // The bar's own menu would hide the window's pop-up menu.
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    bar->installEventFilter(this);
}

CellRowView::~CellRowView()
{
    // The bar must not outlive the style it points to.
    horizontalScrollBar()->setStyle(nullptr);
}

void CellRowView::setModel(CellRow *model)
{
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model) {
        connect(m_model, &CellRow::changed, this, &CellRowView::synchronisiere);
        connect(m_model, &CellRow::zelleEingefuegt, this,
                [this](qint64 i) { meldeZugaenglich(QAccessible::ObjectCreated, i); });
        connect(m_model, &CellRow::zelleWirdEntfernt, this,
                [this](qint64 i) { meldeZugaenglich(QAccessible::ObjectDestroyed, i); });
        connect(m_model, &CellRow::zellenTextGeaendert, this,
                [this](qint64 i) { meldeZugaenglich(QAccessible::NameChanged, i); });
    }
    synchronisiere();
}

void CellRowView::synchronisiere()
{
    if (!m_model)
        return;
    // The bar first: a hidden scroll area does not lay out its bars, so a
    // policy set after hiding would only take effect at the next showing.
    QScrollBar *bar = horizontalScrollBar();
    m_synchronisiert = true;
    bar->setRange(0, alsInt(m_model->largestFirstVisibleCell()));
    bar->setPageStep(alsInt(m_model->pageStep()));
    bar->setValue(alsInt(m_model->FirstVisibleCell()));
    m_synchronisiert = false;
    const auto policy = m_model->scrollBarShown() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (horizontalScrollBarPolicy() != policy)
        setHorizontalScrollBarPolicy(policy);
    if (height() != m_model->Height() || width() != m_model->Width())
        resize(m_model->Width(), m_model->Height());
    if (m_model->Visible() != isVisibleTo(parentWidget()))
        setVisible(m_model->Visible());
    viewport()->update();
}

qint64 CellRowView::elementzahl() const
{
    if (m_elementzahl)
        return m_elementzahl();
    return m_model ? m_model->ColCount() : 0;
}

QRect CellRowView::zellenRechteck(qint64 k) const
{
    if (!m_model || k < m_model->FirstVisibleCell() || k >= m_model->ColCount())
        return QRect();
    const qint64 x = (k - m_model->FirstVisibleCell()) * m_model->step();
    if (x >= viewport()->width())
        return QRect();
    return QRect(int(x), 0, m_model->DefaultColWidth(), CellRow::DefaultRowHeight);
}

qint64 CellRowView::zelleBei(const QPoint &punkt) const
{
    if (!m_model || punkt.x() < 0 || punkt.y() < 0 || punkt.y() >= CellRow::DefaultRowHeight)
        return -1;
    const qint64 k = m_model->FirstVisibleCell() + punkt.x() / std::max<qint64>(1, m_model->step());
    return k < m_model->ColCount() ? k : -1;
}

void CellRowView::meldeZugaenglich(int ereignis, qint64 index)
{
    if (!isVisible() || index > INT_MAX)
        return;
    QAccessibleEvent kindereignis(this, QAccessible::Event(ereignis));
    kindereignis.setChild(int(index));
    QAccessible::updateAccessibility(&kindereignis);
    // The count in the row's description follows every insertion and removal.
    if (ereignis != QAccessible::NameChanged) {
        QAccessibleEvent zeile(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&zeile);
    }
}

void CellRowView::scrollContentsBy(int, int)
{
    // The scroll bar moved (arrow, page or thumb): follow it by whole cells.
    if (!m_synchronisiert && m_model)
        m_model->setFirstVisibleCell(horizontalScrollBar()->value());
}

void CellRowView::paintEvent(QPaintEvent *)
{
    if (!m_model)
        return;
    QPainter painter(viewport());
    const int breite = m_model->DefaultColWidth();
    const int linie = m_model->GridLineWidth();
    const qint64 schritt = m_model->step();
    const int sichtbar = viewport()->width();
    const QColor linienfarbe(0xC0, 0xC0, 0xC0); // silver
    painter.setPen(palette().color(QPalette::Text));

    // Only the cells in view are touched, however long the queue is.
    qint64 x = 0;
    for (qint64 k = m_model->FirstVisibleCell(); k < m_model->ColCount() && x < sichtbar; ++k) {
        const QRect zelle(int(x), 0, breite, CellRow::DefaultRowHeight);
        QString text = m_model->Cells(k);
        // A cell shows at most a few characters per pixel; do not lay out more.
        if (text.size() > 4 * breite)
            text.truncate(4 * breite);
        const QRect innen = zelle.adjusted(CellRow::TextInset, CellRow::TextInset, -CellRow::TextInset,
                                           -CellRow::TextInset);
        painter.save();
        painter.setClipRect(innen);
        painter.drawText(innen, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        painter.restore();
        if (linie > 0) {
            painter.fillRect(QRect(int(x) + breite, 0, linie, CellRow::DefaultRowHeight + linie), linienfarbe);
            painter.fillRect(QRect(int(x), CellRow::DefaultRowHeight, breite, linie), linienfarbe);
        }
        x += schritt;
    }
}

void CellRowView::mousePressEvent(QMouseEvent *)
{
    emit entered();
}

void CellRowView::mouseDoubleClickEvent(QMouseEvent *)
{
    emit entered();
}

void CellRowView::focusInEvent(QFocusEvent *)
{
    emit entered();
}

void CellRowView::wheelEvent(QWheelEvent *event)
{
    event->accept(); // the scroll bar is the only way to scroll by hand
}

bool CellRowView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        event->accept();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

bool CellRowView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == horizontalScrollBar() && event->type() == QEvent::Wheel) {
        event->accept();
        return true;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}
