#pragma once

#include <QLabel>

// A label that acts as a link: a left click, or the press action of
// assistive technology, emits clicked().
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
