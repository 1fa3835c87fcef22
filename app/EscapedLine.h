#pragma once

#include <QString>
#include <QVector>

// Text from outside the program (a service's answer, a file name) put into a
// line of a log file or a message as exactly one line: nothing in it can end
// the line, start a record of its own or drive a terminal. Shown escaped:
//   backslash           \\   (so an escape is never ambiguous)
//   line feed           \n
//   carriage return     \r
//   tab                 \t
//   other controls      \xNN      (U+0000 to U+001F, U+007F to U+009F, ESC is \x1b)
//   line and paragraph separators and every other invisible format character,
//   in any plane (bidirectional overrides, zero-width ones, tag characters),
//   as \u{nnnn} (\u{e0041} past U+FFFF), and a surrogate without its pair
//   as \u{d800}, since it is no character and would be lost as UTF-8
// Hex digits are lower case.
// Everything else, accented letters and emoji included, stays as it is.
QString escapedLine(const QString& text);

// The code points of text, a surrogate pair as one; a surrogate without its
// pair stands as itself (QString::toUcs4 would make it U+FFFD).
QVector<uint> codePoints(const QString& text);
