#include "MessageHandler.h"

MessageHandler::MessageHandler()
    : QAbstractMessageHandler(nullptr)
{
}

MessageHandler::~MessageHandler() = default;

void MessageHandler::handleMessage(QtMsgType type, const QString& description, const QUrl& identifier,
                                   const QSourceLocation& sourceLocation)
{
    Q_UNUSED(type);
    Q_UNUSED(identifier);
    m_description = description;
    m_sourceLocation = sourceLocation;
}
