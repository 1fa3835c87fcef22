#include "StyledDateEdit.h"

#include <QCalendarWidget>

StyledDateEdit::StyledDateEdit(QWidget* parent)
    : QDateEdit(parent)
{
    setMinimumDate(emptyDate());
    setSpecialValueText(QStringLiteral(" "));
    setDate(emptyDate());
}

QDate StyledDateEdit::emptyDate()
{
    // The zero date of the date fields, which stands for "no date" too.
    return QDate(1899, 12, 30);
}

bool StyledDateEdit::canShow(const QDate& date) const
{
    return date.isValid() && date > minimumDate() && date <= maximumDate();
}

void StyledDateEdit::setDateValue(const QDate& date)
{
    setDate(canShow(date) ? date : minimumDate());
}

QDate StyledDateEdit::dateValue() const
{
    return date() == minimumDate() ? QDate() : date();
}

bool StyledDateEdit::showsDate(const QDate& date) const
{
    return dateValue() == (canShow(date) ? date : QDate());
}

void StyledDateEdit::mousePressEvent(QMouseEvent* event)
{
    QDateEdit::mousePressEvent(event);
    // An empty box opens its calendar on this month, not on the minimum's.
    if (calendarPopup() && !dateValue().isValid()) {
        const QDate today = QDate::currentDate();
        calendarWidget()->setCurrentPage(today.year(), today.month());
    }
}
