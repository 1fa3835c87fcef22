#include "ReplyText.h"

bool isAcceptableConfirmation(const QString& confirmation)
{
    if (confirmation.isEmpty() || confirmation.size() > MAX_CONFIRMATION_LENGTH)
        return false;
    for (const QChar c : confirmation) {
        // isPrint() is false for control and format characters; the line and
        // paragraph separators would still break the line.
        if (!c.isPrint() || c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
            return false;
    }
    return true;
}

QString refusedConfirmationCause()
{
    return QStringLiteral("the confirmation received is not one printable line of at most %1 characters; nothing "
                          "was recorded")
        .arg(MAX_CONFIRMATION_LENGTH);
}

QString withCause(const QString& text, const QString& cause)
{
    return cause.isEmpty() ? text : text + QStringLiteral("\nCause: ") + cause;
}

QString replyExcerpt(const QString& reply)
{
    if (reply.size() <= MAX_REPLY_EXCERPT)
        return reply;
    int cut = MAX_REPLY_EXCERPT;
    // Never half a surrogate pair.
    if (reply.at(cut - 1).isHighSurrogate())
        --cut;
    return reply.left(cut) + QStringLiteral("...");
}
