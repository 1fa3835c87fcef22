#include "MessageSink.h"

namespace {

MessageSink& currentSink()
{
    static MessageSink sink;
    return sink;
}

} // namespace

void setMessageSink(MessageSink sink)
{
    currentSink() = std::move(sink);
}

QMessageBox::StandardButton sendMessage(const MessageRequest& request)
{
    const MessageSink& sink = currentSink();
    return sink ? sink(request) : showMessageBox(request);
}

QMessageBox::StandardButton showMessageBox(const MessageRequest& request)
{
    switch (request.kind) {
    case MessageRequest::Warning:
        return QMessageBox::warning(request.parent, request.title, request.text, request.buttons,
                                    request.defaultButton);
    case MessageRequest::Question:
        return QMessageBox::question(request.parent, request.title, request.text, request.buttons,
                                     request.defaultButton);
    case MessageRequest::Critical:
        return QMessageBox::critical(request.parent, request.title, request.text, request.buttons,
                                     request.defaultButton);
    case MessageRequest::Information:
        break;
    }
    return QMessageBox::information(request.parent, request.title, request.text, request.buttons,
                                    request.defaultButton);
}
