/*
 * Holds a date behind DateTextEdit's text box: typed, picked and cleared input all end in
 * setDateValue, which holds a date canShow refuses as no date, redraws the box and emits
 * dateChanged only on a real change.
 */
#include "StyledDateEdit.h"

StyledDateEdit::StyledDateEdit(QWidget* parent)
    : DateTextEdit(QStringLiteral("yyyy/MM/dd"), QStringLiteral("[0-9/-]{0,10}"),
                   QStringLiteral("a date. Type the date as yyyy/mm/dd."), parent)
{
}

QString StyledDateEdit::heldText() const
{
    return m_date.isValid() ? m_date.toString(displayFormat()) : QString();
}

void StyledDateEdit::setDateValue(const QDate& date)
{
    // A date that cannot be shown is held as no date, so it matches the empty box.
    const QDate held = canShow(date) ? date : QDate();
    const bool changed = held != m_date;
    m_date = held;
    showHeld();
    if (changed)
        emit dateChanged(m_date);
}

bool StyledDateEdit::showsDate(const QDate& date) const
{
    return m_date == (canShow(date) ? date : QDate());
}

bool StyledDateEdit::holdTyped(const QString& typed)
{
    const QDate date = dateFromText(typed, displayFormat());
    if (!date.isValid())
        return false;
    setDateValue(date);
    return true;
}
