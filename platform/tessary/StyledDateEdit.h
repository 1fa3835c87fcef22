#pragma once

#include "tessary_global.h"

#include <QDateEdit>

// The date editor of the form pages. A field without a date (no date, or
// the zero date) is shown as an empty box: the editor then stands on its
// minimum date, which it shows as a blank, and reads back as no date.
class TESSARY_EXPORT StyledDateEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit StyledDateEdit(QWidget* parent = nullptr);

    // The editor's minimum: the date it stands on while it shows no date.
    static QDate emptyDate();

    // Shows the date; one the editor cannot show (none, or outside its
    // range) as the empty box. No signal is blocked here.
    void setDateValue(const QDate& date);
    // The date shown; no date for the empty box.
    QDate dateValue() const;
    // Whether the editor shows what setDateValue(date) would show.
    bool showsDate(const QDate& date) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    // A date other than the empty box's, within the editor's range.
    bool canShow(const QDate& date) const;
};
