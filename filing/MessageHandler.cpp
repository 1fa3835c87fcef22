/*
 * Stores each libxml2 structured error in the handler passed as context, replacing the earlier
 * one; the reason gets a "line N:" prefix only when the line is positive.
 */
#include "MessageHandler.h"

#include <libxml/xmlerror.h>

void MessageHandler::handleError(void* handler, xmlErrorPtr error)
{
    if (!handler || !error)
        return;
    auto* self = static_cast<MessageHandler*>(handler);
    const QString reason = QString::fromUtf8(error->message ? error->message : "").trimmed();
    self->m_line = error->line;
    self->m_description = error->line > 0 ? QStringLiteral("line %1: %2").arg(error->line).arg(reason) : reason;
}
