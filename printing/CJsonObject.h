#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// A JSON object that reports a missing member by a status instead of a
// default value, and remembers the status of its last reading operation:
// 0 ok, JSON_ERROR (99) a member missing or a text that is not JSON.
class CJsonObject
{
public:
    static constexpr int JSON_ERROR = 99;

    CJsonObject() = default;

    // Parses the UTF-8 bytes of text; an object replaces the one held, an
    // array leaves it as it was. JSON_ERROR for a text that is not JSON.
    int parse(const QString& text);
    // out = the member's text (empty for a member that is not a string).
    int getString(const QString& key, QString& out);
    // out = the member as a whole number (0 for any other value).
    int getInt(const QString& key, int& out);
    int getBool(const QString& key, bool& out);
    // Inserts a text member, replacing one of that name; JSON_ERROR, and
    // nothing changed (the status neither), for a null name.
    int set(const char* name, const QString& value);
    // out = the object as compact JSON text ("{}" when empty); 0.
    int toJson(QString& out) const;

    int errorCode() const { return m_errorCode; }

private:
    // The member, or an undefined value with the status set to JSON_ERROR.
    bool lookUp(const QString& key, QJsonValue& value);

    QJsonObject m_object;
    int m_errorCode = 0;
};
