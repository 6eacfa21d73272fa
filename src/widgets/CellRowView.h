#pragma once

#include <QAbstractScrollArea>

#include <functional>
#include <memory>

class CellRow;
class QProxyStyle;

// Paints a CellRow as one line of cells inside a 2-pixel sunken frame and
// scrolls it by whole cells. It never keeps the keyboard focus: a click on it
// emits entered(), and the window passes the focus on.
class CellRowView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit CellRowView(QWidget *parent = nullptr);
    ~CellRowView() override;

    // The view follows the model from then on; the model must outlive it.
    void setModel(CellRow *model);
    CellRow *model() const { return m_model; }

    // How many cells hold elements; all of them unless told otherwise (an
    // empty queue keeps one empty cell that is no element).
    void setElementzahl(std::function<qint64()> zaehler) { m_elementzahl = std::move(zaehler); }
    qint64 elementzahl() const;

    // Where cell k lies in the viewport; empty when it is out of view.
    QRect zellenRechteck(qint64 k) const;
    // The cell under a viewport point, or -1.
    qint64 zelleBei(const QPoint &punkt) const;

signals:
    void entered();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void synchronisiere();
    // Tells assistive technology what changed (cheap when none listens).
    void meldeZugaenglich(int ereignis, qint64 index);

    CellRow *m_model = nullptr;
    std::unique_ptr<QProxyStyle> m_scrollBarStyle;
    bool m_synchronisiert = false;
    std::function<qint64()> m_elementzahl;
};
