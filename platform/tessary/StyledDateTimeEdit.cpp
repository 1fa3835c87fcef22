/*
 * Holds a date and time behind DateTextEdit's text box, compared to the second as shown. Typed
 * text goes through dateTimeFromText, a picked day keeps the held time, and clearing holds an
 * invalid value. Each ends in setDateTimeValue, which holds anything canShow refuses as the empty
 * box, redraws and emits dateTimeChanged only when the held value changes.
 */
#include "StyledDateTimeEdit.h"

#include <QRegularExpression>

namespace {

// The forms a typed time may take besides the display format's.
const char* const kTypedTimeFormats[] = {"H:mm:ss", "H:mm"};

// The editor shows no milliseconds, so it holds and compares to the second.
QDateTime toTheSecond(const QDateTime& value)
{
    // Milliseconds are dropped while the date and time spec stay, so 12:30:05.750 becomes
    // 12:30:05.
    const QTime time = value.time();
    return QDateTime(value.date(), QTime(time.hour(), time.minute(), time.second()), value.timeSpec());
}

} // namespace

StyledDateTimeEdit::StyledDateTimeEdit(QWidget* parent)
    : DateTextEdit(QStringLiteral("yyyy/MM/dd HH:mm:ss"), QStringLiteral("([0-9][0-9/-]{0,9}( +[0-9:]{0,8})?)?"),
                   QStringLiteral("a date and time. Type it as yyyy/mm/dd hh:mm:ss; the time may be left out."),
                   parent)
{
}

QDateTime StyledDateTimeEdit::emptyDateTime()
{
    return QDateTime(emptyDate(), QTime(0, 0));
}

bool StyledDateTimeEdit::canShow(const QDateTime& value)
{
    // Strictly after, so the zero date's midnight itself shows as the empty box.
    return value.isValid() && value > emptyDateTime();
}

QString StyledDateTimeEdit::heldText() const
{
    return m_value.isValid() ? m_value.toString(displayFormat()) : QString();
}

void StyledDateTimeEdit::setDateTimeValue(const QDateTime& value)
{
    const QDateTime held = canShow(value) ? value : QDateTime();
    const bool changed = held != m_value;
    m_value = held;
    showHeld();
    if (changed)
        emit dateTimeChanged(m_value);
}

bool StyledDateTimeEdit::showsDateTime(const QDateTime& value) const
{
    // A value that cannot be shown matches only the empty box.
    if (!canShow(value))
        return !m_value.isValid();
    return m_value.isValid() && toTheSecond(m_value) == toTheSecond(value);
}

QDateTime StyledDateTimeEdit::dateTimeFromText(const QString& text, const QString& format)
{
    // The date, then (after spaces) the time, as in the format.
    const QStringList parts = text.trimmed().split(QRegularExpression(QStringLiteral("\\s+")));
    // Three or more words are refused, as in "2020/01/02 10:00 x".
    if (parts.size() > 2)
        return QDateTime();
    const QString dateFormat = format.section(QLatin1Char(' '), 0, 0);
    const QDate date = dateFromText(parts.front(), dateFormat);
    if (!date.isValid())
        return QDateTime();
    if (parts.size() == 1)
        return QDateTime(date, QTime(0, 0));
    // The format's part after its first space is tried first, then each looser form in order:
    // "9:05" fails "HH:mm:ss" and "H:mm:ss" but passes "H:mm".
    QTime time = QTime::fromString(parts.back(), format.section(QLatin1Char(' '), 1));
    for (const char* typed : kTypedTimeFormats) {
        if (!time.isValid())
            time = QTime::fromString(parts.back(), QLatin1String(typed));
    }
    return time.isValid() ? QDateTime(date, time) : QDateTime();
}

bool StyledDateTimeEdit::holdTyped(const QString& typed)
{
    const QDateTime value = dateTimeFromText(typed, displayFormat());
    if (!value.isValid())
        return false;
    setDateTimeValue(value);
    return true;
}

// With nothing held, a picked day stands for its midnight.
void StyledDateTimeEdit::holdPicked(const QDate& date)
{
    // A picked day keeps the time held.
    setDateTimeValue(QDateTime(date, m_value.isValid() ? m_value.time() : QTime(0, 0)));
}
