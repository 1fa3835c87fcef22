#pragma once

#include "tessary_global.h"

#include <QDate>
#include <QLineEdit>

class QAction;
class QCalendarWidget;

// The date editor of the form pages: a line editor that reads the text the
// user typed whole when the user leaves it (yyyy/mm/dd as its label shows,
// also yyyy-mm-dd and yyyymmdd), with a calendar pop-up. A field without a
// date (no date, or the zero date) is an empty box, and clearing the box
// empties the date. A text that is no date is refused: the box shows again
// the date it had and the user is told (showPageNotice).
class TESSARY_EXPORT StyledDateEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString displayFormat READ displayFormat WRITE setDisplayFormat)
    Q_PROPERTY(bool calendarPopup READ calendarPopup WRITE setCalendarPopup)

public:
    explicit StyledDateEdit(QWidget* parent = nullptr);

    // The zero date of the date fields, which stands for "no date" too; the
    // editor shows and takes only dates after it.
    static QDate emptyDate();
    // The year the calendar of an empty box opens on: the return's tax year,
    // which the program sets once at start-up; 0 for the current year.
    static int s_taxYear;

    QString displayFormat() const { return m_format; }
    void setDisplayFormat(const QString& format);

    // A button at the editor's end, Alt+Down and F4 open the calendar.
    bool calendarPopup() const { return m_calendarButton != nullptr; }
    void setCalendarPopup(bool enable);
    // The pop-up's calendar, made on first use.
    QCalendarWidget* calendarWidget();
    // Opens the calendar on the date held or, for an empty box, in the tax
    // year; a date picked there is taken as a typed one is.
    void showCalendar();

    // Shows the date, one it cannot show as the empty box, and emits
    // dateChanged when the date it holds changes.
    void setDateValue(const QDate& date);
    // The date held; no date for the empty box.
    QDate dateValue() const { return m_date; }
    // Whether the editor holds what setDateValue(date) would hold.
    bool showsDate(const QDate& date) const;

    // The date a text stands for in the display format or one of the typed
    // forms; no date for any other text.
    static QDate dateFromText(const QString& text, const QString& format);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void dateChanged(const QDate& date);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    static bool canShow(const QDate& date);
    QString textFor(const QDate& date) const;
    void takeTypedText();
    void pick(const QDate& date);

    QDate m_date;
    QString m_format;
    QAction* m_calendarButton = nullptr;
    QCalendarWidget* m_calendar = nullptr;
};
