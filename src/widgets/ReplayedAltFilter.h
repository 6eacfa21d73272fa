#pragma once

#include <QObject>

// With a screen reader listening, Qt's bridge holds every key back until the
// reader has seen it and then posts it again. A posted Alt press makes the
// menu bar believe that Alt was pressed alone once more, after Alt+letter has
// already clicked a button; the Alt release then puts the menu bar into its
// keyboard mode: a menu title is highlighted (and read out), and the next
// letters the pupil types go to the menu bar instead of the entry field. The
// menu bar has seen the real Alt press already; this filter, installed on the
// application, drops its posted copy.
class ReplayedAltFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
