#pragma once

#include "tessary_global.h"

#include <QDateTimeEdit>

// The date-and-time editor of the form pages. A field without a valid date
// and time is shown as the editor's minimum, an empty box, and that minimum
// reads back as no date and time.
class TESSARY_EXPORT StyledDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit StyledDateTimeEdit(QWidget* parent = nullptr);

    // The editor's minimum: what it stands on while it holds no date and time.
    static QDateTime emptyDateTime();

    void setDateTimeValue(const QDateTime& value);
    // The date and time shown; an invalid QDateTime for the minimum.
    QDateTime dateTimeValue() const;
    // Whether the editor shows what setDateTimeValue(value) would show.
    bool showsDateTime(const QDateTime& value) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool canShow(const QDateTime& value) const;
};
