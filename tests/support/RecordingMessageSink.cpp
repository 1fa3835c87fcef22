/*
 * Installs itself as the message sink for its lifetime; each request goes through answer, which
 * picks a reply and appends a Record.
 */
#include "RecordingMessageSink.h"

RecordingMessageSink::RecordingMessageSink()
{
    setMessageSink([this](const MessageRequest& request) { return answer(request); });
}

RecordingMessageSink::~RecordingMessageSink()
{
    // Replaces the handler, whose lambda captures this, so no box reaches a destroyed recorder.
    setMessageSink(MessageSink());
}

void RecordingMessageSink::scriptAnswer(QMessageBox::StandardButton answer)
{
    m_script.enqueue(answer);
}

QStringList RecordingMessageSink::texts() const
{
    QStringList list;
    for (const Record& r : m_records)
        list << r.text;
    return list;
}

void RecordingMessageSink::clear()
{
    m_records.clear();
    m_script.clear();
}

QMessageBox::StandardButton RecordingMessageSink::answer(const MessageRequest& request)
{
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    if (!m_script.isEmpty())
        button = m_script.dequeue();
    else if (request.buttons.testFlag(QMessageBox::Ok))
        button = QMessageBox::Ok;
    // hadParent keeps whether a parent was given even after the QPointer turns null because that
    // widget was deleted.
    m_records.append({request.kind, request.title, request.text, request.parent, request.parent != nullptr,
                      request.buttons, button, request.textFormat});
    return button;
}
