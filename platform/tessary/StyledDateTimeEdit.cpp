#include "StyledDateTimeEdit.h"

#include "StyledDateEdit.h"

#include <QCalendarWidget>

StyledDateTimeEdit::StyledDateTimeEdit(QWidget* parent)
    : QDateTimeEdit(parent)
{
    setMinimumDateTime(emptyDateTime());
    // No date and time is an empty box, as an empty date is.
    setSpecialValueText(QStringLiteral(" "));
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
    // An empty box opens its calendar in the return's tax year.
    if (calendarPopup() && !dateTimeValue().isValid()) {
        const QDate today = QDate::currentDate();
        const int year = StyledDateEdit::s_taxYear > 0 ? StyledDateEdit::s_taxYear : today.year();
        calendarWidget()->setCurrentPage(year, today.month());
    }
}
