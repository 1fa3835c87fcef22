#pragma once

#include <QString>

// What the program does with texts that come from a web service before it
// stores or shows them.

// The longest confirmation taken from a service.
constexpr int MAX_CONFIRMATION_LENGTH = 64;
// The most characters of a raw answer quoted in a message.
constexpr int MAX_REPLY_EXCERPT = 200;

// Whether a confirmation may be stored and logged: one line of printable
// characters, 1 to MAX_CONFIRMATION_LENGTH long. A forged one (line breaks
// that would add records to the filing log, control characters, a huge text)
// is refused.
bool isAcceptableConfirmation(const QString& confirmation);
// The cause given when a confirmation is refused.
QString refusedConfirmationCause();

// text, then "Cause: " and the cause on a line of its own when there is one.
QString withCause(const QString& text, const QString& cause);

// The head of a raw answer for a message: at most MAX_REPLY_EXCERPT
// characters, with "..." when it was cut.
QString replyExcerpt(const QString& reply);
