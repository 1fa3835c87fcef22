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
    if (request.textFormat != Qt::AutoText) {
        static const QMessageBox::Icon kIcons[] = {QMessageBox::Information, QMessageBox::Warning,
                                                   QMessageBox::Question, QMessageBox::Critical};
        QMessageBox box(kIcons[request.kind], request.title, request.text, request.buttons, request.parent);
        box.setTextFormat(request.textFormat);
        box.setDefaultButton(request.defaultButton);
        const int answer = box.exec();
        return answer == -1 ? QMessageBox::NoButton : QMessageBox::StandardButton(answer);
    }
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
