/*
 * Keeps a state, the picture laid out for it and the picture on the screen, and moves the one on
 * the screen towards the other when the state changes. showState lets the derived class rename
 * keys in prepareMove, has fitted lay out the target through layOut and starts the animation; each
 * of its values goes through advance, which blends start and target by key. A new size or font
 * replaces only the target, so a running move goes on. Painting reads m_shown, while the keyboard
 * goes by accessibleItems, whose entries are tied to the figures by key.
 */
#include "StructureView.h"

#include "Fensterskalierung.h"
#include "Ganzzahl.h"

#include <QAccessible>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <QtMath>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

qreal mix(qreal a, qreal b, qreal t)
{
    return a + (b - a) * t;
}

QRectF mix(const QRectF &a, const QRectF &b, qreal t)
{
    return QRectF(mix(a.x(), b.x(), t), mix(a.y(), b.y(), t), mix(a.width(), b.width(), t),
                  mix(a.height(), b.height(), t));
}

QPolygonF mix(const QPolygonF &a, const QPolygonF &b, qreal t)
{
    // Points can be paired only when both lines have equally many; otherwise the shape changes at
    // half time.
    if (a.size() != b.size())
        return t < 0.5 ? a : b;
    QPolygonF result(a.size());
    for (int i = 0; i < a.size(); ++i)
        result[i] = QPointF(mix(a.at(i).x(), b.at(i).x(), t), mix(a.at(i).y(), b.at(i).y(), t));
    return result;
}

// Arrows lie under the boxes they point at; labels on top.
int layer(StructureView::Figure::Kind kind)
{
    switch (kind) {
    case StructureView::Figure::Arrow: return 0;
    case StructureView::Figure::Marker:
    case StructureView::Figure::Caption: return 2;
    default: return 1;
    }
}

const QColor ActiveFill(0xFF, 0xE0, 0x70);
const QColor GapFill(0xF0, 0xF0, 0xF0);
const QColor FrontColor(0x00, 0x50, 0xA8); // vorne
const QColor BackColor(0xA8, 0x2A, 0x00);  // hinten
const QColor LetGoColor(0x80, 0x80, 0x80);

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(float(mix(a.redF(), b.redF(), t)), float(mix(a.greenF(), b.greenF(), t)),
                            float(mix(a.blueF(), b.blueF(), t)));
}

} // namespace

// Pairs figures by key, so a key should stand only once in a picture: of two old figures with one
// key, the later is paired and the other fades out. The result holds the target's figures in their
// order, then the old ones still fading.
StructureView::Picture blendPictures(const StructureView::Picture &from, const StructureView::Picture &to,
                                     qreal progress)
{
    const qreal t = std::clamp<qreal>(progress, 0, 1);
    QHash<QString, int> inFrom;
    inFrom.reserve(from.size());
    for (int i = 0; i < from.size(); ++i)
        inFrom.insert(from.at(i).key, i);
    StructureView::Picture result;
    result.reserve(to.size() + from.size());
    std::vector<bool> taken(size_t(from.size()), false);
    for (const StructureView::Figure &target : to) {
        // Starts as a copy of the target, so what is not blended below (kind, index, dashed,
        // nullSuccessor) changes at once.
        StructureView::Figure f = target;
        const auto it = inFrom.constFind(target.key);
        if (it == inFrom.constEnd()) {
            f.opacity = target.opacity * t;
        } else {
            const StructureView::Figure &old = from.at(*it);
            taken[size_t(*it)] = true;
            f.rect = mix(old.rect, target.rect, t);
            f.path = mix(old.path, target.path, t);
            f.active = mix(old.active, target.active, t);
            f.letGo = mix(old.letGo, target.letGo, t);
            f.zoom = mix(old.zoom, target.zoom, t);
            f.opacity = mix(old.opacity, target.opacity, t);
            // With full text opacity on both sides, the old text stands at half strength at t =
            // 0.25 and the new one at 0.75; at 0.5 neither is seen. Frame and place move on
            // meanwhile.
            if (old.text != target.text || old.empty != target.empty) {
                // The old text fades out, then the new one in: a cell filling.
                if (t < 0.5) {
                    f.text = old.text;
                    f.empty = old.empty;
                    f.textOpacity = old.textOpacity * (1 - 2 * t);
                } else {
                    f.textOpacity = target.textOpacity * (2 * t - 1);
                }
            } else {
                f.textOpacity = mix(old.textOpacity, target.textOpacity, t);
            }
        }
        result << f;
    }
    for (int i = 0; i < from.size(); ++i) {
        if (taken[size_t(i)])
            continue;
        StructureView::Figure f = from.at(i);
        // At t = 1 these are dropped, so what remains is the target's figures alone.
        f.opacity *= 1 - t;
        if (f.opacity > 0.001)
            result << f;
    }
    return result;
}

StructureView::StructureView(QWidget *parent)
    : QWidget(parent)
    , m_animation(new QVariantAnimation(this))
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { advance(value.toReal()); });
    // The end shows the target itself and lets go of the start picture. stop() does not send
    // finished, so a move cut short by showState does not jump to its end.
    connect(m_animation, &QVariantAnimation::finished, this, [this] { advance(1); });
}

StructureView::~StructureView() = default;

int StructureView::scaled(int layoutPixels) const
{
    return skaliere(layoutPixels, scale());
}

double StructureView::scale() const
{
    return ermittleSkalierung(this);
}

QFont StructureView::smallFont() const
{
    QFont f = font();
    // pixelSize() is -1 for a font set in points, so each font is shrunk in its own unit. 12
    // pixels give 10; the result is never below 8 pixels or 6 points.
    if (f.pixelSize() > 0)
        f.setPixelSize(std::max(8, int(std::lround(f.pixelSize() * 0.85))));
    else
        f.setPointSizeF(std::max(6.0, f.pointSizeF() * 0.85));
    return f;
}

// Looks for a font whose line height and text width shrink at least as much as the picture does,
// so that text laid out at full size still has room in its zoomed box. At the floor of 5 pixels or
// 4 points it may stay larger than that.
QFont StructureView::zoomedFont(const QFont &font, qreal zoom)
{
    if (zoom >= 1)
        return font;
    const QString probe = QStringLiteral("Kapazität: 0123456789 vorne hinten");
    const QFontMetricsF original(font);
    // Lines are as high as the taller of the face and its bold (the labels).
    const auto bold = [](QFont f) {
        f.setBold(true);
        return f;
    };
    const auto lineHeight = [&bold](const QFont &f) {
        return std::max(QFontMetricsF(f).height(), QFontMetricsF(bold(f)).height());
    };
    const qreal height = lineHeight(font) * zoom;
    const qreal width = original.horizontalAdvance(probe) * zoom;
    QFont f = font;
    const bool pixels = font.pixelSize() > 0;
    if (pixels)
        f.setPixelSize(std::max(5, int(font.pixelSize() * zoom)));
    else
        f.setPointSizeF(std::max(4.0, font.pointSizeF() * zoom));
    // A font's height does not shrink in proportion (hinting, leading, and
    // Windows' fonts least of all): smaller until it fits, down to the floor.
    for (;;) {
        // 10 points at zoom 0.7 start at 7 and go down in steps of 0.25; height and width must
        // both fit. The smallest size is taken as it is, which ends the loop.
        const QFontMetricsF m(f);
        if (lineHeight(f) <= height && m.horizontalAdvance(probe) <= width)
            break;
        if (pixels) {
            if (f.pixelSize() <= 5)
                break;
            f.setPixelSize(f.pixelSize() - 1);
        } else {
            if (f.pointSizeF() <= 4.0)
                break;
            f.setPointSizeF(f.pointSizeF() - 0.25);
        }
    }
    return f;
}

// The lower bound of 8 characters also covers a width below zero, where left() with a negative
// count would return the whole text.
QString StructureView::elided(const QString &text, const QFontMetrics &metrics, int width) const
{
    // A cell shows at most a few characters per pixel; do not lay out more.
    QString shown = text.left(std::max(8, 4 * width));
    for (QChar &c : shown)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    return metrics.elidedText(shown, Qt::ElideRight, width);
}

QString StructureView::groupedNumber(qint64 n)
{
    return schreibeZahl(n);
}

QString StructureView::gapText(qint64 n, bool masculine)
{
    // "weitere" fits cells (die Zelle) and any plural; one node is "weiterer".
    const QString word = masculine && n == 1 ? QStringLiteral("weiterer") : QStringLiteral("weitere");
    return QStringLiteral("… %1 %2 …").arg(groupedNumber(n), word);
}

StructureView::LayoutMetrics StructureView::layoutMetrics(int width) const
{
    QFont bold = font();
    bold.setBold(true);
    // The text height is the taller of the normal and the bold face, so captions and marker labels
    // share one line height.
    return LayoutMetrics {QFontMetrics(font()),
                          QFontMetrics(bold),
                          QFontMetrics(smallFont()),
                          qCeil(std::max(QFontMetricsF(font()).height(), QFontMetricsF(bold).height())),
                          scaled(Margin),
                          scaled(ArrowLength),
                          width};
}

StructureView::Figure StructureView::caption(const LayoutMetrics &m, const QString &key, const QString &text, int x,
                                             int y) const
{
    Figure f;
    f.kind = Figure::Caption;
    f.key = key;
    f.text = text;
    f.rect = QRectF(x, y, m.normal.horizontalAdvance(text) + scaled(2), m.textHeight);
    return f;
}

StructureView::Picture StructureView::noQueuePicture(const LayoutMetrics &m) const
{
    return {caption(m, QStringLiteral("keine"), QStringLiteral("Keine Schlange erzeugt."), m.margin, m.margin)};
}

int StructureView::gapWidth(const LayoutMetrics &m, const QString &text) const
{
    return m.normal.horizontalAdvance(text) + scaled(16);
}

StructureView::Figure StructureView::gap(const QString &key, const QString &text, const QRectF &rect)
{
    Figure f;
    f.kind = Figure::Gap;
    f.key = key;
    f.text = text;
    f.rect = rect;
    return f;
}

StructureView::Figure StructureView::endMarker(const LayoutMetrics &m, const QString &name, qreal centre,
                                               qreal labelTop, qreal tip) const
{
    Figure f;
    f.kind = Figure::Marker;
    f.key = name;
    f.text = name;
    const int labelWidth = m.bold.horizontalAdvance(name) + scaled(4);
    // The label is pushed inside the view while its arrow stays at centre: with a label 40 wide
    // and centre 10, left would be -10 and becomes 2 at scale 1. The inner max keeps the upper
    // bound from falling under the lower one in a very narrow view, which std::clamp does not
    // allow.
    const qreal left = std::clamp(centre - labelWidth / 2.0, qreal(scaled(2)),
                                  qreal(std::max(scaled(2), m.width - scaled(2) - labelWidth)));
    f.rect = QRectF(left, labelTop, labelWidth, m.textHeight);
    // The arrow leaves the label on the side of its tip: from the lower edge for a tip further
    // down, from the upper edge for one above.
    const qreal tail = tip > labelTop ? labelTop + m.textHeight : labelTop;
    f.path = QPolygonF(QVector<QPointF> {QPointF(centre, tail), QPointF(centre, tip)});
    return f;
}

QString StructureView::endsOf(qint64 vorne, qint64 hinten, qint64 number)
{
    const bool front = number >= 0 && number == vorne;
    const bool back = number >= 0 && number == hinten;
    if (front && back)
        return QStringLiteral(", vorne und hinten");
    if (front)
        return QStringLiteral(", vorne");
    if (back)
        return QStringLiteral(", hinten");
    return QString();
}

// Points into m_target, so it is good only until the next layout replaces that picture; null when
// no figure has the key.
const StructureView::Figure *StructureView::targetFigure(const QString &key) const
{
    for (const Figure &f : m_target)
        if (f.key == key)
            return &f;
    return nullptr;
}

bool StructureView::isMoving() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

// Enough where a figure keeps its key from one state to the next.
void StructureView::prepareMove(const Zustand &, const Zustand &, Picture &) {}

void StructureView::showState(const Zustand &state, int durationMs)
{
    // Kept as a copy, because prepareMove compares both states after m_state has been replaced.
    const Zustand old = m_state;
    m_state = state;
    // The move starts from what is on the screen, which may be halfway through an earlier move, so
    // a new state can interrupt it.
    Picture shown = m_shown;
    prepareMove(old, m_state, shown);
    m_animation->stop();
    m_target = fitted(m_state);
    m_laidOutSize = size();
    // A hidden view has nobody to show the move to.
    if (durationMs <= 0 || !isVisible()) {
        m_from.clear();
        m_shown = m_target;
        update();
    } else {
        // m_from and m_target are set before start(), since the values the animation sends blend
        // these two.
        m_from = shown;
        m_animation->setDuration(durationMs);
        m_shown = m_from;
        m_animation->start();
    }
    updateGeometry();
    notifyAccessibility();
    // The current item stays within the new list: index 7 becomes 4 when 5 items are left, and an
    // empty list gives -1. A focused view without a current item takes the first as soon as there
    // are items.
    const int count = int(accessibleItems().size());
    if (m_current >= count)
        m_current = count - 1;
    else if (m_current < 0 && hasFocus() && count > 0)
        m_current = 0;
}

void StructureView::setCurrentItem(int index)
{
    const int count = int(accessibleItems().size());
    if (count == 0)
        return;
    m_current = std::clamp(index, 0, count - 1);
    update();
    if (QAccessible::isActive() && hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(m_current);
        QAccessible::updateAccessibility(&focus);
    }
}

void StructureView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: setCurrentItem(std::max(0, m_current - 1)); break;
    case Qt::Key_Right:
    case Qt::Key_Down: setCurrentItem(m_current + 1); break;
    case Qt::Key_Home: setCurrentItem(0); break;
    // setCurrentItem clamps this to the last item, so the list need not be counted here.
    case Qt::Key_End: setCurrentItem(INT_MAX); break;
    // The return skips accept(), so that a key not used here can go on to the parent widget.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void StructureView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // On first focus -1 becomes item 0; later the former item is kept.
    setCurrentItem(std::max(0, m_current));
}

void StructureView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void StructureView::advance(qreal progress)
{
    if (progress >= 1) {
        m_from.clear();
        m_shown = m_target;
    } else {
        m_shown = blendPictures(m_from, m_target, progress);
    }
    update();
}

void StructureView::relayOut()
{
    if (m_laidOutSize == size())
        return;
    m_target = fitted(m_state);
    m_laidOutSize = size();
    // A running move keeps its start picture and its progress and heads for the new target.
    if (isMoving())
        advance(m_animation->currentValue().toReal());
    else
        m_shown = m_target;
    update();
}

void StructureView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayOut();
}

void StructureView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // No widget has this invalid size, so relayOut cannot skip the work although the real size
        // is unchanged.
        m_laidOutSize = QSize();
        relayOut();
        updateGeometry();
    }
}

int StructureView::neededHeight(const Picture &picture) const
{
    // The index is painted below the cell's box and not counted in rect, so its height is added
    // here with the same offset as in paintContent.
    const int indexHeight = QFontMetrics(smallFont()).height() + scaled(1);
    qreal bottom = 0;
    for (const Figure &f : picture) {
        bottom = std::max(bottom, f.rect.bottom() + (f.index.isEmpty() ? 0 : indexHeight));
        if (!f.path.isEmpty())
            bottom = std::max(bottom, f.path.boundingRect().bottom());
    }
    return int(std::ceil(bottom)) + scaled(Margin);
}

// Lays out at full size without shrinking, so the parent's layout learns the height the picture
// would like.
int StructureView::heightForWidth(int width) const
{
    return neededHeight(layOut(m_state, width));
}

StructureView::Picture StructureView::fitted(const Zustand &state) const
{
    Picture picture = layOut(state, width());
    if (height() <= 0 || neededHeight(picture) <= height())
        return picture;
    // Laid out wider, the lines get fewer; made smaller, it fits the height.
    qreal zoom = 1;
    // Each step lays out for a wider view and multiplies back: at zoom 0.8 a view 800 wide is laid
    // out for 1000, and a picture 500 high there takes 400. The first zoom that fits is used; at
    // MinimumZoom the picture is taken even if it is still too tall. The 0.001 absorbs rounding
    // from the repeated steps of 0.05.
    while (zoom > MinimumZoom + 0.001) {
        zoom = std::max(MinimumZoom, zoom - 0.05);
        picture = layOut(state, int(width() / zoom));
        if (neededHeight(picture) * zoom <= height())
            break;
    }
    for (Figure &f : picture) {
        f.rect = QRectF(f.rect.x() * zoom, f.rect.y() * zoom, f.rect.width() * zoom, f.rect.height() * zoom);
        for (QPointF &p : f.path)
            p *= zoom;
        f.zoom = zoom;
    }
    return picture;
}

QSize StructureView::sizeHint() const
{
    const int width = scaled(640);
    return QSize(width, heightForWidth(width));
}

// Can be lower than the picture needs; fitted then shrinks it.
QSize StructureView::minimumSizeHint() const
{
    return QSize(scaled(240), scaled(120));
}

void StructureView::notifyAccessibility()
{
    if (!QAccessible::isActive() || !isVisible())
        return;
    // Cells and nodes come and go as a whole with each step: one reset for the list.
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
    QAccessibleEvent description(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

struct StructureView::Pens {
    // QFontMetrics has no default constructor, so all three start from the given font; the zoom of
    // -1 makes the first painted figure set them properly.
    explicit Pens(const QFont &font)
        : metrics(font)
        , smallMetrics(font)
        , boldMetrics(font)
    {}

    QColor text;
    QColor base;
    // Fonts and lines as large as the figure's zoom; made anew only when it changes.
    qreal zoom = -1;
    QFont normal, small, bold;
    QFontMetrics metrics, smallMetrics, boldMetrics;
    qreal line = 1;
    qreal head = 1;
    // The figure's own.
    QColor ink;
    QPen pen;
};

void StructureView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Pens pens(font());
    pens.text = palette().color(QPalette::Text);
    pens.base = palette().color(QPalette::Base);

    QList<const Figure *> order;
    order.reserve(m_shown.size());
    for (const Figure &f : m_shown)
        order << &f;
    // Stable, so within a layer the list's order holds, and figures fading out, which
    // blendPictures puts last, lie above the others.
    std::stable_sort(order.begin(), order.end(),
                     [](const Figure *a, const Figure *b) { return layer(a->kind) < layer(b->kind); });
    for (const Figure *f : std::as_const(order))
        paintFigure(painter, pens, *f);

    if (hasFocus())
        paintFocus(painter, pens.line);
}

void StructureView::paintFigure(QPainter &painter, Pens &pens, const Figure &f) const
{
    if (f.opacity <= 0.001)
        return;
    // zoomedFont may have to try several sizes, so it runs only when the zoom differs from that of
    // the figure painted before.
    if (f.zoom != pens.zoom) {
        pens.zoom = f.zoom;
        pens.normal = f.zoom < 1 ? zoomedFont(font(), f.zoom) : font();
        pens.small = f.zoom < 1 ? zoomedFont(smallFont(), f.zoom) : smallFont();
        pens.bold = pens.normal;
        pens.bold.setBold(true);
        pens.metrics = QFontMetrics(pens.normal);
        pens.smallMetrics = QFontMetrics(pens.small);
        pens.boldMetrics = QFontMetrics(pens.bold);
        pens.line = std::max(1.0, scale() * f.zoom);
        pens.head = scaled(5) * f.zoom;
    }
    painter.setFont(pens.normal);
    // A figure fully let go is painted at half its opacity: 1 becomes 0.5.
    painter.setOpacity(f.opacity * (1 - 0.5 * f.letGo));
    // The two ends are known by key, so their markers keep these colours whatever letGo is.
    pens.ink = f.key == QLatin1String("vorne")    ? FrontColor
               : f.key == QLatin1String("hinten") ? BackColor
                                                  : mix(pens.text, LetGoColor, f.letGo);
    pens.pen = QPen(pens.ink, pens.line);
    if (f.dashed || f.letGo > 0.5)
        pens.pen.setStyle(Qt::DashLine);
    painter.setPen(pens.pen);
    painter.setBrush(Qt::NoBrush);

    switch (f.kind) {
    case Figure::Cell: paintCell(painter, pens, f); break;
    case Figure::Node: paintNode(painter, pens, f); break;
    case Figure::Gap: paintGap(painter, pens, f); break;
    case Figure::Marker: paintMarker(painter, pens, f); break;
    case Figure::Arrow: paintArrow(painter, pens, f); break;
    case Figure::Caption: paintCaption(painter, pens, f); break;
    case Figure::Null: paintNull(painter, pens, f); break;
    }
}

void StructureView::paintText(QPainter &painter, const Pens &pens, const Figure &f, const QRectF &box, const QString &s,
                              const QFontMetrics &m, int flags) const
{
    if (s.isEmpty() || f.textOpacity <= 0.001)
        return;
    painter.save();
    // Multiplied onto the figure's own opacity: a figure at 0.5 with text at 0.5 shows the text at
    // 0.25. save and restore keep this and the pen from the strokes that follow. The caller has to
    // set the font that m measures, or eliding goes by the wrong widths.
    painter.setOpacity(painter.opacity() * f.textOpacity);
    painter.setPen(pens.ink);
    painter.drawText(box, flags | Qt::TextSingleLine, elided(s, m, int(box.width())));
    painter.restore();
}

// The frame of a cell or node, filled while the step works on it; gives
// the room inside for its content.
QRectF StructureView::paintFrame(QPainter &painter, const Pens &pens, const Figure &f) const
{
    const QRectF r = f.rect;
    const qreal line = pens.line;
    QPen pen = pens.pen;
    painter.setBrush(mix(pens.base, ActiveFill, f.active));
    if (f.active > 0.5)
        pen.setWidthF(2 * line);
    painter.setPen(pen);
    // Inset by half a line, so that a stroke of normal width lies inside the box. The pen stays
    // set, so a node's dividing line is as thick as its frame.
    painter.drawRect(r.adjusted(line / 2, line / 2, -line / 2, -line / 2));
    return r.adjusted(scaled(3), 0, -scaled(3), 0);
}

// The element in a cell or node, and a cell's index under it.
void StructureView::paintContent(QPainter &painter, const Pens &pens, const Figure &f, const QRectF &content) const
{
    if (!f.empty)
        paintText(painter, pens, f, content, f.text, pens.metrics, Qt::AlignCenter);
    if (!f.index.isEmpty()) {
        painter.setFont(pens.small);
        const QRectF below(f.rect.left(), f.rect.bottom() + scaled(1), f.rect.width(), pens.smallMetrics.height());
        paintText(painter, pens, f, below, f.index, pens.smallMetrics, Qt::AlignHCenter | Qt::AlignTop);
        painter.setFont(pens.normal);
    }
}

void StructureView::paintCell(QPainter &painter, const Pens &pens, const Figure &f) const
{
    paintContent(painter, pens, f, paintFrame(painter, pens, f));
}

void StructureView::paintNode(QPainter &painter, const Pens &pens, const Figure &f) const
{
    QRectF content = paintFrame(painter, pens, f);
    // Goes before paintContent, since it narrows content to the room left of the successor field.
    paintSuccessorField(painter, pens, f, content);
    paintContent(painter, pens, f, content);
}

// The successor field at a node's right: "null" or the arrow's start; the
// content keeps to its left.
void StructureView::paintSuccessorField(QPainter &painter, const Pens &pens, const Figure &f, QRectF &content) const
{
    const QRectF r = f.rect;
    const qreal field = r.height() * 0.8;
    const QRectF successor(r.right() - field, r.top(), field, r.height());
    painter.drawLine(QPointF(successor.left(), r.top()), QPointF(successor.left(), r.bottom()));
    content.setRight(successor.left() - scaled(3));
    if (f.nullSuccessor) {
        painter.setFont(pens.small);
        paintText(painter, pens, f, successor.adjusted(1, 0, -1, 0), QStringLiteral("null"), pens.smallMetrics,
                  Qt::AlignCenter);
        painter.setFont(pens.normal);
    } else {
        painter.setBrush(pens.ink);
        painter.drawEllipse(successor.center(), scaled(2), scaled(2));
    }
}

void StructureView::paintGap(QPainter &painter, const Pens &pens, const Figure &f) const
{
    const qreal line = pens.line;
    QPen pen = pens.pen;
    painter.setBrush(GapFill);
    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.drawRect(f.rect.adjusted(line / 2, line / 2, -line / 2, -line / 2));
    paintText(painter, pens, f, f.rect, f.text, pens.metrics, Qt::AlignCenter);
}

// An end's label, and its arrow to what it names.
void StructureView::paintMarker(QPainter &painter, const Pens &pens, const Figure &f) const
{
    painter.setFont(pens.bold);
    paintText(painter, pens, f, f.rect, f.text, pens.boldMetrics, Qt::AlignCenter);
    painter.setFont(pens.normal);
    paintArrow(painter, pens, f);
}

void StructureView::paintArrow(QPainter &painter, const Pens &pens, const Figure &f) const
{
    if (f.path.size() < 2)
        return;
    painter.drawPolyline(f.path);
    // The head: two short strokes back from the tip along the last segment.
    const QPointF tip = f.path.last();
    const QPointF from = f.path.at(f.path.size() - 2);
    // Runs from the tip backwards, so its angle is the shaft's; each stroke of the head turns 28
    // degrees from it. An arrow pointing straight down has 90 here and strokes at 118 and 62.
    const QLineF back(tip, from);
    // Without length there is no direction for a head, as when a blend brings both points
    // together.
    if (back.length() <= 0.5)
        return;
    QPainterPath arrowHead;
    const QLineF left = QLineF::fromPolar(pens.head, back.angle() + 28).translated(tip);
    const QLineF right = QLineF::fromPolar(pens.head, back.angle() - 28).translated(tip);
    arrowHead.moveTo(left.p2());
    arrowHead.lineTo(tip);
    arrowHead.lineTo(right.p2());
    // Solid even on a dashed shaft, whose gaps could swallow the short strokes. drawPath would
    // also fill the head, but paintFigure has set no brush.
    QPen pen = pens.pen;
    pen.setStyle(Qt::SolidLine);
    painter.setPen(pen);
    painter.drawPath(arrowHead);
}

void StructureView::paintCaption(QPainter &painter, const Pens &pens, const Figure &f) const
{
    paintText(painter, pens, f, f.rect, f.text, pens.metrics, Qt::AlignLeft | Qt::AlignVCenter);
}

void StructureView::paintNull(QPainter &painter, const Pens &pens, const Figure &f) const
{
    painter.setFont(pens.small);
    paintText(painter, pens, f, f.rect, f.text, pens.smallMetrics, Qt::AlignCenter);
    painter.setFont(pens.normal);
}

// Where the keyboard is: a dotted frame round that item, or round the whole
// view while it has none.
void StructureView::paintFocus(QPainter &painter, qreal line) const
{
    // The opacity of the figure painted last is still set on the painter.
    painter.setOpacity(1);
    painter.setRenderHint(QPainter::Antialiasing, false); // a crisp dotted line, as other controls have
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette().color(QPalette::Text), line, Qt::DotLine));
    const QList<Item> items = accessibleItems();
    const Figure *current = nullptr;
    // Looked up in m_shown, not in the target, so the frame travels with the item's figure during
    // a move. Without a match the whole view is framed.
    if (m_current >= 0 && m_current < items.size())
        for (const Figure &f : m_shown)
            if (f.key == items.at(m_current).key)
                current = &f;
    const int gap = scaled(3);
    painter.drawRect(current ? current->rect.adjusted(-gap, -gap, gap, gap)
                             : QRectF(rect()).adjusted(line, line, -line, -line));
}
