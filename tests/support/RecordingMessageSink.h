#pragma once

#include "MessageSink.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QWidget>

// Takes the place of the real message boxes while it lives: records every box
// the program asks for and answers it, with the scripted answers first (in
// order) and then Ok for boxes with an Ok button and NoButton (the box was
// closed) for any other.
class RecordingMessageSink
{
public:
    struct Record
    {
        MessageRequest::Kind kind;
        QString title;
        QString text;
        QPointer<QWidget> parent;
        bool hadParent;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton answer;
        Qt::TextFormat textFormat;
    };

    RecordingMessageSink();
    ~RecordingMessageSink();

    RecordingMessageSink(const RecordingMessageSink&) = delete;
    RecordingMessageSink& operator=(const RecordingMessageSink&) = delete;

    // The answer to the next unanswered box.
    void scriptAnswer(QMessageBox::StandardButton answer);

    const QList<Record>& records() const { return m_records; }
    QStringList texts() const;
    int count() const { return m_records.size(); }
    void clear();

private:
    QMessageBox::StandardButton answer(const MessageRequest& request);

    QList<Record> m_records;
    QQueue<QMessageBox::StandardButton> m_script;
};
