#pragma once

#include "tessary_global.h"

#include <QDate>
#include <QLineEdit>

class QAction;
class QCalendarWidget;

// What the page's date editors share: a line editor that reads the text the
// user typed whole when the user leaves it (the date part as yyyy/mm/dd, as
// the labels show, also yyyy-mm-dd and yyyymmdd), with a calendar pop-up.
// Clearing the box empties the value. A text that stands for no value is
// refused: the box shows again the value it had and the user is told
// (showPageNotice). Each editor class holds its own kind of value.
class TESSARY_EXPORT DateTextEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString displayFormat READ displayFormat WRITE setDisplayFormat)
    Q_PROPERTY(bool calendarPopup READ calendarPopup WRITE setCalendarPopup)

public:
    // The zero date of the date fields, which stands for "no date" too; the
    // editors show and take only dates after it.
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

    // Takes a text typed and not yet left as leaving the box does; the box
    // then shows the value held, so a text is read (or refused) once.
    void takeTypedText();

    // The date a text stands for in the format or one of the typed forms; no
    // date for any other text, the zero date and those before it.
    static QDate dateFromText(const QString& text, const QString& format);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // The format the editor shows unless told otherwise, the characters a
    // typed text may hold, and what the notice says after "<text>" is not.
    DateTextEdit(const QString& format, const QString& typedPattern, const QString& typedForm, QWidget* parent);

    static bool canShow(const QDate& date) { return date.isValid() && date > emptyDate(); }
    // Shows the value held as the format does; an empty box for none.
    void showHeld() { setText(heldText()); }

    void keyPressEvent(QKeyEvent* event) override;

private:
    virtual QString heldText() const = 0;
    // The date of the value held; no date for none.
    virtual QDate heldDate() const = 0;
    // Holds the value a trimmed, non-empty text stands for; false, holding
    // nothing new, for a text that stands for none.
    virtual bool holdTyped(const QString& typed) = 0;
    virtual void holdNothing() = 0;
    // Holds the date picked in the calendar.
    virtual void holdPicked(const QDate& date) = 0;

    void pick(const QDate& date);
    // Where a pop-up of the size opens: on the screen whatever the box's place.
    QPoint popupPlace(const QSize& size) const;

    QString m_format;
    const QString m_defaultFormat;
    const QString m_typedForm;
    QAction* m_calendarButton = nullptr;
    QCalendarWidget* m_calendar = nullptr;
};
