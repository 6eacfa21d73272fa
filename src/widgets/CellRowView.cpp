#include "CellRowView.h"

#include "CellRow.h"
#include "Fensterskalierung.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>

#include <algorithm>
#include <climits>

namespace {

// The layout leaves exactly its scroll-bar height under the cells.
class ScrollBarStyle : public QProxyStyle
{
public:
    int extent = CellRowView::ScrollBarHeight;

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_ScrollBarExtent)
            return extent;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

int toInt(qint64 v)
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
    connect(&m_rowViewport, &CellRowViewport::changed, this, &CellRowView::synchronize);
}

CellRowView::~CellRowView()
{
    // The bar must not outlive the style it points to.
    horizontalScrollBar()->setStyle(nullptr);
}

int CellRowView::scaled(int layoutPixels) const
{
    return skaliere(layoutPixels, m_rowViewport.scale());
}

void CellRowView::setModel(CellRow *model)
{
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model) {
        connect(m_model, &CellRow::itemInserted, this,
                [this](qint64 i) { notifyAccessibility(QAccessible::ObjectCreated, i); });
        connect(m_model, &CellRow::itemAboutToBeRemoved, this,
                [this](qint64 i) { notifyAccessibility(QAccessible::ObjectDestroyed, i); });
        connect(m_model, &CellRow::itemTextChanged, this,
                [this](qint64 i) { notifyAccessibility(QAccessible::NameChanged, i); });
        connect(m_model, &CellRow::itemsReset, this, &CellRowView::notifyAccessibilityReset);
    }
    tellViewportGeometry();
    m_rowViewport.setModel(m_model);
}

void CellRowView::tellViewportGeometry()
{
    const double scale = ermittleSkalierung(this);
    static_cast<ScrollBarStyle *>(m_scrollBarStyle.get())->extent = skaliere(ScrollBarHeight, scale);
    // The cells lie inside the frame: the area the viewport widget covers
    // across, whether the bar under it shows or not.
    m_rowViewport.setViewGeometry(contentsRect().width(), scale);
}

void CellRowView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    tellViewportGeometry();
}

void CellRowView::synchronize()
{
    if (!m_model)
        return;
    // The bar first: a hidden scroll area does not lay out its bars, so a
    // policy set after hiding would only take effect at the next showing.
    QScrollBar *bar = horizontalScrollBar();
    m_synchronizing = true;
    bar->setRange(0, toInt(m_rowViewport.largestFirstVisibleCell()));
    bar->setPageStep(toInt(m_rowViewport.pageStep()));
    bar->setValue(toInt(m_rowViewport.FirstVisibleCell()));
    m_synchronizing = false;
    const auto policy = m_rowViewport.scrollBarShown() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (horizontalScrollBarPolicy() != policy)
        setHorizontalScrollBarPolicy(policy);
    const int rowHeight = scaled(OneLineHeight) + (m_rowViewport.hasScrollBarRoom() ? scaled(ScrollBarHeight) : 0);
    if (height() != rowHeight)
        resize(width(), rowHeight);
    if (m_model->Visible() != isVisibleTo(parentWidget()))
        setVisible(m_model->Visible());
    viewport()->update();
}

QRect CellRowView::cellRect(qint64 k) const
{
    const qint64 first = m_rowViewport.FirstVisibleCell();
    if (!m_model || k < first || k >= m_model->ColCount())
        return QRect();
    const qint64 x = (k - first) * m_rowViewport.step();
    if (x >= viewport()->width())
        return QRect();
    return QRect(int(x), 0, m_rowViewport.cellWidth(), scaled(CellHeight));
}

QString accessibleCellName(const CellRow *row, qint64 k)
{
    const QString content = row ? row->Cells(k) : QString();
    return content.isEmpty() ? QStringLiteral("leer") : content;
}

QString accessibleCellPlace(qint64 k, qint64 count)
{
    if (k == 0 && count == 1)
        return QStringLiteral("hinten und vorne");
    if (k == 0)
        return QStringLiteral("hinten");
    if (k == count - 1)
        return QStringLiteral("vorne");
    return QString();
}

qint64 CellRowView::accessibleEntryCount() const
{
    return isVisible() && m_model ? m_model->itemCount() : 0;
}

QList<CellRowView::AccessibleEntry> CellRowView::accessibleEntries() const
{
    const qint64 count = accessibleEntryCount();
    QList<AccessibleEntry> entries;
    entries.reserve(qsizetype(count));
    for (qint64 k = 0; k < count; ++k) {
        const QRect local = cellRect(k);
        entries.append({accessibleCellName(m_model, k), accessibleCellPlace(k, count),
                        local.isEmpty() ? QRect() : QRect(viewport()->mapTo(this, local.topLeft()), local.size())});
    }
    return entries;
}

qint64 CellRowView::cellAt(const QPoint &point) const
{
    if (!m_model || point.x() < 0 || point.y() < 0 || point.y() >= scaled(CellHeight))
        return -1;
    const qint64 k = m_rowViewport.FirstVisibleCell() + point.x() / std::max<qint64>(1, m_rowViewport.step());
    return k < m_model->ColCount() ? k : -1;
}

void CellRowView::notifyAccessibility(int event, qint64 index)
{
    if (!QAccessible::isActive() || !isVisible() || index > INT_MAX)
        return;
    QAccessibleEvent childEvent(this, QAccessible::Event(event));
    childEvent.setChild(int(index));
    QAccessible::updateAccessibility(&childEvent);
    // The count in the row's description follows every insertion and removal.
    if (event != QAccessible::NameChanged) {
        QAccessibleEvent rowEvent(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&rowEvent);
    }
}

void CellRowView::notifyAccessibilityReset()
{
    if (!QAccessible::isActive() || !isVisible())
        return;
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
    QAccessibleEvent rowEvent(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&rowEvent);
}

void CellRowView::scrollContentsBy(int, int)
{
    // The scroll bar moved (arrow, page or thumb): follow it by whole cells.
    if (!m_synchronizing)
        m_rowViewport.setFirstVisibleCell(horizontalScrollBar()->value());
}

void CellRowView::paintEvent(QPaintEvent *)
{
    if (!m_model)
        return;
    QPainter painter(viewport());
    const int width = m_rowViewport.cellWidth();
    const int height = scaled(CellHeight);
    const int inset = scaled(TextInset);
    const int line = m_model->GridLineWidth();
    const qint64 step = m_rowViewport.step();
    const int visible = viewport()->width();
    const QColor lineColor(0xC0, 0xC0, 0xC0); // silver
    painter.setPen(palette().color(QPalette::Text));

    // Only the cells in view are touched, however long the queue is.
    qint64 x = 0;
    for (qint64 k = m_rowViewport.FirstVisibleCell(); k < m_model->ColCount() && x < visible; ++k) {
        const QRect cell(int(x), 0, width, height);
        QString text = m_model->Cells(k);
        // A cell shows at most a few characters per pixel; do not lay out more.
        if (text.size() > 4 * width)
            text.truncate(4 * width);
        const QRect inner = cell.adjusted(inset, inset, -inset, -inset);
        painter.save();
        painter.setClipRect(inner);
        painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        painter.restore();
        if (line > 0) {
            painter.fillRect(QRect(int(x) + width, 0, line, height + line), lineColor);
            painter.fillRect(QRect(int(x), height, width, line), lineColor);
        }
        x += step;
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

bool CellRowView::eventFilter(QObject *watched, QEvent *event)
{
    // Dragging the bar is the only way to scroll by hand. A wheel turned over
    // the cells or the frame reaches the bar too (the scroll area hands it
    // on), so this one place stops every wheel.
    if (watched == horizontalScrollBar() && event->type() == QEvent::Wheel) {
        event->accept();
        return true;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}
