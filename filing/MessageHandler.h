#pragma once

#include <QString>

struct _xmlError;

// Keeps the last message the schema processor reported, replacing the one
// before it: its reason and the line it names.
class MessageHandler
{
public:
    QString description() const { return m_description; }
    int line() const { return m_line; }

    // libxml2's structured error function; the context is the handler.
    static void handleError(void* handler, _xmlError* error);

private:
    QString m_description;
    int m_line = 0;
};
