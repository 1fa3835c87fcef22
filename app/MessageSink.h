#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

// One modal message box the program wants shown.
struct MessageRequest
{
    enum Kind { Information, Warning, Question, Critical };

    Kind kind = Information;
    QWidget* parent = nullptr;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // Every text is plain: a file name or a service's words that start with
    // "<" are shown as they are, never drawn as markup. A caller that builds
    // rich text of its own sets Qt::RichText and escapes what came from
    // outside (QString::toHtmlEscaped).
    Qt::TextFormat textFormat = Qt::PlainText;
};

// Every message box of the program passes through one sink, which shows it
// and answers with the button pressed (NoButton when the box was closed).
// Tests put a sink in its place that records the boxes and gives scripted
// answers, so nothing waits for a person.
using MessageSink = std::function<QMessageBox::StandardButton(const MessageRequest&)>;

// Replaces the sink; an empty one brings back the real message boxes.
void setMessageSink(MessageSink sink);

// Hands one box to the current sink and returns its answer.
QMessageBox::StandardButton sendMessage(const MessageRequest& request);

// The default sink: a real QMessageBox, never wider or taller than the screen
// it is on (a longer text scrolls inside it, by mouse or by keyboard), whose
// plain text a user can select and copy exactly as it was given.
QMessageBox::StandardButton showMessageBox(const MessageRequest& request);
