/*
 * Wraps a QJsonObject: parse fills it from text, the getters find members through lookUp, which
 * sets the status on each read, and set and toJson build the object and write it out.
 */
#include "CJsonObject.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>

int CJsonObject::parse(const QString& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return m_errorCode = JSON_ERROR;
    m_errorCode = 0;
    // Valid JSON that is not an object (an array, say) leaves the held object as it was, with
    // status 0.
    if (document.isObject())
        m_object = document.object();
    return 0;
}

bool CJsonObject::lookUp(const QString& key, QJsonValue& value)
{
    const auto found = m_object.constFind(key);
    if (found == m_object.constEnd()) {
        m_errorCode = JSON_ERROR;
        return false;
    }
    m_errorCode = 0;
    value = found.value();
    return true;
}

int CJsonObject::getString(const QString& key, QString& out)
{
    QJsonValue value;
    if (!lookUp(key, value))
        return JSON_ERROR;
    // A member of another type gives empty text with status 0; only a missing member gives
    // JSON_ERROR.
    out = value.isString() ? value.toString() : QString();
    return 0;
}

int CJsonObject::getInt(const QString& key, int& out)
{
    QJsonValue value;
    if (!lookUp(key, value))
        return JSON_ERROR;
    // A value that is not a number becomes 0.5, which is not whole, so it gives 0; so does 2.5,
    // while 3.0 gives 3.
    const double number = value.isDouble() ? value.toDouble() : 0.5;
    out = number == std::floor(number) ? value.toInt() : 0;
    return 0;
}

int CJsonObject::getBool(const QString& key, bool& out)
{
    QJsonValue value;
    if (!lookUp(key, value))
        return JSON_ERROR;
    // toBool gives false for any value that is not a boolean.
    out = value.toBool();
    return 0;
}

int CJsonObject::set(const char* name, const QString& value)
{
    if (!name)
        return JSON_ERROR;
    // set leaves the status of the last read as it was.
    m_object.insert(QString::fromUtf8(name), value);
    return 0;
}

int CJsonObject::toJson(QString& out) const
{
    out = QString::fromUtf8(QJsonDocument(m_object).toJson(QJsonDocument::Compact));
    return 0;
}
