#pragma once

#include <QObject>

class QWidget;

// Makes a button's access key click it at once, every time. Qt animates an
// access-key click for a tenth of a second and drops a press that comes in
// the meantime; a pupil pressing Alt+F five times quickly must get five
// insertions, each with the entry field's text as it is at that press.
class ImmediateAccessKeys : public QObject
{
    Q_OBJECT

public:
    // Watches every button of the window; the filter lives as long as the window.
    static void install(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
