#pragma once

#include <QAbstractMessageHandler>
#include <QSourceLocation>
#include <QString>

// Keeps the last message the schema processor reported, replacing the one
// before it.
class MessageHandler : public QAbstractMessageHandler
{
public:
    MessageHandler();
    ~MessageHandler() override;

    QString description() const { return m_description; }
    QSourceLocation sourceLocation() const { return m_sourceLocation; }

protected:
    void handleMessage(QtMsgType type, const QString& description, const QUrl& identifier,
                       const QSourceLocation& sourceLocation) override;

private:
    QString m_description;
    QSourceLocation m_sourceLocation;
};
