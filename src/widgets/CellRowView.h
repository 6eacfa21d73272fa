#pragma once

#include <QAbstractScrollArea>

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

    CellRow *m_model = nullptr;
    std::unique_ptr<QProxyStyle> m_scrollBarStyle;
    bool m_synchronisiert = false;
};
