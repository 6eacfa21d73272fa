#pragma once

#include <QObject>

#include <functional>

// Shows a handler every character that typing would insert into the watched
// widget, before the widget takes it: the characters of a key press, control
// characters included, and the text an input method commits (a character
// composed with a dead key arrives that way, and a whole word from an
// on-screen keyboard's suggestion or a dictation). The handler refuses a
// character by setting it to the null character; the key press or the
// committed text is then dropped whole (the filter itself makes no sound).
// Beside each character the handler gets the characters of the same text that
// came before it, so that a word committed at once is judged as if it had
// been typed key by key. Keys that insert nothing (arrows, Delete, Home, End,
// function keys) pass untouched; so does pasted text.
class CharacterFilter : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(QChar &character, const QString &before)>;

    CharacterFilter(QObject *watched, Handler handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether the handler lets every character of the text through.
    bool accepts(const QString &text);

    Handler m_handler;
};
