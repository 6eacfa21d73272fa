#pragma once

#include <QString>

#include <functional>

// A sentence made to fit a box of `breite` that wraps at blanks. An element
// may be longer than the box is wide, with no blank to wrap at: it may break
// anywhere (a zero-width space at each place it must), and a sentence that
// still does not fit loses its middle to " … ", keeping twice as much of its
// beginning as of its end, where it says what happened. The box measures:
// `weite` is the width of one line of text, `passt` whether a text wrapped at
// the box's width is no higher than the box.
QString passeEin(const QString &satz, int breite, const std::function<int(const QString &)> &weite,
                 const std::function<bool(const QString &)> &passt);
