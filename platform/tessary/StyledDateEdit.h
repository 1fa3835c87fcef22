#pragma once

#include "DateTextEdit.h"

// The date editor of the form pages. A field without a date (no date, or the
// zero date) is an empty box, and clearing the box empties the date.
class TESSARY_EXPORT StyledDateEdit : public DateTextEdit
{
    Q_OBJECT

public:
    explicit StyledDateEdit(QWidget* parent = nullptr);

    // Shows the date, one it cannot show as the empty box, and emits
    // dateChanged when the date it holds changes.
    void setDateValue(const QDate& date);
    // The date held; no date for the empty box.
    QDate dateValue() const { return m_date; }
    // Whether the editor holds what setDateValue(date) would hold.
    bool showsDate(const QDate& date) const;

signals:
    void dateChanged(const QDate& date);

private:
    QString heldText() const override;
    QDate heldDate() const override { return m_date; }
    bool holdTyped(const QString& typed) override;
    void holdNothing() override { setDateValue(QDate()); }
    void holdPicked(const QDate& date) override { setDateValue(date); }

    QDate m_date;
};
