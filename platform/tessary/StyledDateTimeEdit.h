#pragma once

#include "DateTextEdit.h"

#include <QDateTime>

// The date-and-time editor of the form pages. The date is typed as a date
// editor's is, and the time after it as the display format shows (H:mm is
// taken too); a date alone stands for its midnight. A field without a date
// and time is an empty box, and clearing the box empties the field.
class TESSARY_EXPORT StyledDateTimeEdit : public DateTextEdit
{
    Q_OBJECT

public:
    explicit StyledDateTimeEdit(QWidget* parent = nullptr);

    // The zero date's midnight, which stands for no date and time.
    static QDateTime emptyDateTime();

    // Shows the date and time, one it cannot show as the empty box, and
    // emits dateTimeChanged when what it holds changes.
    void setDateTimeValue(const QDateTime& value);
    // The date and time held; an invalid QDateTime for the empty box.
    QDateTime dateTimeValue() const { return m_value; }
    // Whether the editor shows what setDateTimeValue(value) would show.
    bool showsDateTime(const QDateTime& value) const;

    // The date and time a text stands for, its date part as dateFromText
    // reads it; an invalid QDateTime for any other text.
    static QDateTime dateTimeFromText(const QString& text, const QString& format);

signals:
    void dateTimeChanged(const QDateTime& value);

private:
    static bool canShow(const QDateTime& value);
    QString heldText() const override;
    QDate heldDate() const override { return m_value.date(); }
    bool holdTyped(const QString& typed) override;
    void holdNothing() override { setDateTimeValue(QDateTime()); }
    void holdPicked(const QDate& date) override;

    QDateTime m_value;
};
