#include "StyledDateEdit.h"

#include "PageNotice.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QStyle>

#include <algorithm>

int StyledDateEdit::s_taxYear = 0;

namespace {

// The form the pages' labels show, which the editor shows unless told otherwise.
const QString kLabelFormat = QStringLiteral("yyyy/MM/dd");

// The forms a typed date may take besides the display format; a one-digit
// month or day is taken too.
const char* const kTypedFormats[] = {"yyyy/M/d", "yyyy-M-d", "yyyyMMdd"};

} // namespace

StyledDateEdit::StyledDateEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_format(kLabelFormat)
{
    // Sized as a date, not stretched as a text.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9/-]{0,10}")), this));
    connect(this, &QLineEdit::editingFinished, this, &StyledDateEdit::takeTypedText);
}

QDate StyledDateEdit::emptyDate()
{
    return QDate(1899, 12, 30);
}

bool StyledDateEdit::canShow(const QDate& date)
{
    return date.isValid() && date > emptyDate();
}

QString StyledDateEdit::textFor(const QDate& date) const
{
    return date.isValid() ? date.toString(m_format) : QString();
}

void StyledDateEdit::setDisplayFormat(const QString& format)
{
    m_format = format.isEmpty() ? kLabelFormat : format;
    setText(textFor(m_date));
    updateGeometry();
}

void StyledDateEdit::setCalendarPopup(bool enable)
{
    if (enable == calendarPopup())
        return;
    if (enable) {
        m_calendarButton = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
        m_calendarButton->setToolTip(QStringLiteral("Calendar"));
        connect(m_calendarButton, &QAction::triggered, this, &StyledDateEdit::showCalendar);
    } else {
        delete m_calendarButton;
        m_calendarButton = nullptr;
    }
    updateGeometry();
}

QCalendarWidget* StyledDateEdit::calendarWidget()
{
    if (!m_calendar) {
        m_calendar = new QCalendarWidget(this);
        m_calendar->setWindowFlags(Qt::Popup);
        m_calendar->setMinimumDate(emptyDate().addDays(1));
        connect(m_calendar, &QCalendarWidget::clicked, this, &StyledDateEdit::pick);
        connect(m_calendar, &QCalendarWidget::activated, this, &StyledDateEdit::pick);
    }
    return m_calendar;
}

void StyledDateEdit::showCalendar()
{
    // Typing not yet taken is taken first, so the calendar opens on it.
    if (isModified())
        takeTypedText();
    QCalendarWidget* calendar = calendarWidget();
    QDate start = m_date;
    if (!start.isValid()) {
        const QDate today = QDate::currentDate();
        const int year = s_taxYear > 0 ? s_taxYear : today.year();
        start = QDate(year, today.month(), std::min(today.day(), QDate(year, today.month(), 1).daysInMonth()));
    }
    calendar->setSelectedDate(start);
    calendar->setCurrentPage(start.year(), start.month());
    calendar->move(mapToGlobal(QPoint(0, height())));
    calendar->show();
    calendar->setFocus();
}

void StyledDateEdit::pick(const QDate& date)
{
    m_calendar->hide();
    setDateValue(date);
    setFocus();
}

void StyledDateEdit::setDateValue(const QDate& date)
{
    const QDate held = canShow(date) ? date : QDate();
    setText(textFor(held));
    if (held == m_date)
        return;
    m_date = held;
    emit dateChanged(m_date);
}

bool StyledDateEdit::showsDate(const QDate& date) const
{
    return m_date == (canShow(date) ? date : QDate());
}

QDate StyledDateEdit::dateFromText(const QString& text, const QString& format)
{
    QDate date = QDate::fromString(text, format);
    for (const char* typed : kTypedFormats) {
        if (!date.isValid())
            date = QDate::fromString(text, QLatin1String(typed));
    }
    return canShow(date) ? date : QDate();
}

void StyledDateEdit::takeTypedText()
{
    const QString typed = text().trimmed();
    setModified(false);
    if (typed == textFor(m_date)) {
        setText(typed);
        return;
    }
    if (typed.isEmpty()) {
        setDateValue(QDate());
        return;
    }
    const QDate date = dateFromText(typed, m_format);
    if (!date.isValid()) {
        // The date held stays, and shows again before the user is told, so
        // the notice's own focus change finds nothing left to take.
        setText(textFor(m_date));
        showPageNotice(this, QStringLiteral("\"%1\" is not a date. Type the date as yyyy/mm/dd.").arg(typed));
        return;
    }
    setDateValue(date);
}

void StyledDateEdit::keyPressEvent(QKeyEvent* event)
{
    const bool opens = event->key() == Qt::Key_F4 ||
                       (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier));
    if (opens && calendarPopup() && !isReadOnly()) {
        showCalendar();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

QSize StyledDateEdit::sizeHint() const
{
    // Room for the widest date and the calendar button instead of a text
    // line's seventeen characters.
    QSize hint = QLineEdit::sizeHint();
    const QFontMetrics metrics = fontMetrics();
    const int widest = metrics.horizontalAdvance(QDate(2000, 12, 28).toString(m_format) + QLatin1Char(' '));
    const int button = calendarPopup() ? hint.height() : 0;
    hint.setWidth(hint.width() - metrics.horizontalAdvance(QLatin1Char('x')) * 17 + widest + button);
    return hint;
}

QSize StyledDateEdit::minimumSizeHint() const
{
    return sizeHint();
}
