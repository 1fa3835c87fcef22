/*
 * Builds each box's MessageRequest under appTitle and hands it to sendMessage, so a test sink sees
 * every box. showInfoMessage and askYesNo fall back to the main window as parent, while
 * askQuestion and showTitledMessage use exactly the parent they are given.
 */
#include "Messages.h"

#include "MessageSink.h"
#include "TabWndApp.h"

QString appTitle;

namespace {

MessageRequest boxRequest(MessageRequest::Kind kind, const QString& text, QWidget* parent,
                          QMessageBox::StandardButtons buttons)
{
    MessageRequest request;
    request.kind = kind;
    request.parent = parent;
    request.title = appTitle;
    request.text = text;
    request.buttons = buttons;
    request.defaultButton = QMessageBox::NoButton;
    return request;
}

QWidget* parentOrMainWindow(QWidget* parent)
{
    if (parent)
        return parent;
    // Before the application object exists, theApp() is null and the box gets no parent.
    return theApp() ? theApp()->mainWindow : nullptr;
}

} // namespace

int showInfoMessage(const QString& text, QWidget* parent)
{
    sendMessage(boxRequest(MessageRequest::Information, text, parentOrMainWindow(parent), QMessageBox::Ok));
    return 1;
}

bool askYesNo(const QString& text, QWidget* parent)
{
    const QMessageBox::StandardButton answer = sendMessage(
        boxRequest(MessageRequest::Question, text, parentOrMainWindow(parent), QMessageBox::Yes | QMessageBox::No));
    // Ok also counts as yes, in case a sink answers Ok. NoButton, which a closed box returns,
    // counts as no.
    return answer == QMessageBox::Yes || answer == QMessageBox::Ok;
}

QMessageBox::StandardButton askQuestion(const QString& text, QWidget* parent, QMessageBox::StandardButtons buttons)
{
    return sendMessage(boxRequest(MessageRequest::Question, text, parent, buttons));
}

void showTitledMessage(MessageRequest::Kind kind, const QString& title, const QString& text, QWidget* parent)
{
    MessageRequest request = boxRequest(kind, text, parent, QMessageBox::Ok);
    request.title = title;
    sendMessage(request);
}
