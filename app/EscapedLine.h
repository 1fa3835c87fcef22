#pragma once

#include <QString>

// Text from outside the program (a service's answer, a file name) put into a
// line of a log file or a message as exactly one line: nothing in it can end
// the line, start a record of its own or drive a terminal. Shown escaped:
//   backslash           \\   (so an escape is never ambiguous)
//   line feed           \n
//   carriage return     \r
//   tab                 \t
//   other controls      \xNN      (U+0000 to U+001F, U+007F to U+009F, ESC is \x1b)
//   line and paragraph separators and other invisible format characters
//   (bidirectional overrides, zero-width ones) as \u{nnnn}
// Hex digits are lower case.
// Everything else, accented letters included, stays as it is.
QString escapedLine(const QString& text);
