#pragma once

#include "MessageHandler.h"

#include <QString>

struct _xmlSchema;

// Checks a request text against an XML Schema of the program's resources
// (":/schema/schema/"), keeping the schema processor's last message.
class CSchemaValidator
{
public:
    // 113 when the schema cannot be loaded or a text is not valid.
    static constexpr int SCHEMA_FAILED = 113;

    CSchemaValidator();
    ~CSchemaValidator();
    CSchemaValidator(const CSchemaValidator&) = delete;
    CSchemaValidator& operator=(const CSchemaValidator&) = delete;

    // Loads the schema at the URL ("qrc:/schema/schema/...") with the schemas
    // it imports, from the resources only: 0 when it is a valid schema, else
    // SCHEMA_FAILED (also for a URL naming nothing).
    int loadSchema(const char* url);
    // Validates the text against the loaded schema as a stream: 0 when valid,
    // else SCHEMA_FAILED. The text is checked as the bytes of the encoding its
    // own XML declaration names (UTF-8 without one), so any character that
    // the encoding can carry reaches the processor as it is.
    int validate(const QString& xml);
    // out = the processor's last message, "line N: reason" (empty when it
    // reported none); 0.
    int lastMessage(QString& out) const;

private:
    _xmlSchema* m_schema = nullptr;
    MessageHandler m_handler;
};
