#pragma once

#include <QObject>

#include <functional>

// Shows a handler every character that a key press would insert into the
// watched widget, control characters included, before the widget takes it.
// The handler refuses a character by setting it to the null character; the
// key press is then dropped without a sound. Keys that insert nothing
// (arrows, Delete, Home, End, function keys) pass untouched.
class Zeichenfilter : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(QChar &zeichen)>;

    Zeichenfilter(QObject *beobachtet, Handler handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Handler m_handler;
};

class QKeyEvent;
// The characters a key press inserts: Ctrl with a letter gives its control
// character (as a real X server reports it), Delete gives none.
QString eingefuegteZeichen(const QKeyEvent &taste);
