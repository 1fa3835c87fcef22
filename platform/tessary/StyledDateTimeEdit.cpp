#include "StyledDateTimeEdit.h"

#include <QCalendarWidget>

StyledDateTimeEdit::StyledDateTimeEdit(QWidget* parent)
    : QDateTimeEdit(parent)
{
    setMinimumDateTime(emptyDateTime());
    setDateTime(emptyDateTime());
}

QDateTime StyledDateTimeEdit::emptyDateTime()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

bool StyledDateTimeEdit::canShow(const QDateTime& value) const
{
    return value.isValid() && value > minimumDateTime() && value <= maximumDateTime();
}

void StyledDateTimeEdit::setDateTimeValue(const QDateTime& value)
{
    setDateTime(canShow(value) ? value : minimumDateTime());
}

QDateTime StyledDateTimeEdit::dateTimeValue() const
{
    return dateTime() == minimumDateTime() ? QDateTime() : dateTime();
}

bool StyledDateTimeEdit::showsDateTime(const QDateTime& value) const
{
    const QDateTime shown = dateTimeValue();
    if (!canShow(value))
        return !shown.isValid();
    // Compared to the second: the editor shows no milliseconds.
    return shown.isValid() && shown.date() == value.date() &&
           shown.time().toString(QStringLiteral("HH:mm:ss")) == value.time().toString(QStringLiteral("HH:mm:ss"));
}

void StyledDateTimeEdit::mousePressEvent(QMouseEvent* event)
{
    QDateTimeEdit::mousePressEvent(event);
    if (calendarPopup() && !dateTimeValue().isValid()) {
        const QDate today = QDate::currentDate();
        calendarWidget()->setCurrentPage(today.year(), today.month());
    }
}
