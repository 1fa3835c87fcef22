#include "DateTextEdit.h"

#include "PageNotice.h"

#include <QAction>
#include <QCalendarWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>

#include <algorithm>

int DateTextEdit::s_taxYear = 0;

namespace {

// The forms a typed date may take besides the display format's; a one-digit
// month or day is taken too.
const char* const kTypedFormats[] = {"yyyy/M/d", "yyyy-M-d", "yyyyMMdd"};

} // namespace

DateTextEdit::DateTextEdit(const QString& format, const QString& typedPattern, const QString& typedForm,
                           QWidget* parent)
    : QLineEdit(parent)
    , m_format(format)
    , m_defaultFormat(format)
    , m_typedForm(typedForm)
{
    // Sized as a date, not stretched as a text.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setValidator(new QRegularExpressionValidator(QRegularExpression(typedPattern), this));
    connect(this, &QLineEdit::editingFinished, this, &DateTextEdit::takeTypedText);
}

QDate DateTextEdit::emptyDate()
{
    return QDate(1899, 12, 30);
}

void DateTextEdit::setDisplayFormat(const QString& format)
{
    m_format = format.isEmpty() ? m_defaultFormat : format;
    showHeld();
    updateGeometry();
}

void DateTextEdit::setCalendarPopup(bool enable)
{
    if (enable == calendarPopup())
        return;
    if (enable) {
        m_calendarButton = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
        m_calendarButton->setToolTip(QStringLiteral("Calendar"));
        connect(m_calendarButton, &QAction::triggered, this, &DateTextEdit::showCalendar);
    } else {
        delete m_calendarButton;
        m_calendarButton = nullptr;
    }
    updateGeometry();
}

QCalendarWidget* DateTextEdit::calendarWidget()
{
    if (!m_calendar) {
        m_calendar = new QCalendarWidget(this);
        m_calendar->setWindowFlags(Qt::Popup);
        m_calendar->setMinimumDate(emptyDate().addDays(1));
        connect(m_calendar, &QCalendarWidget::clicked, this, &DateTextEdit::pick);
        connect(m_calendar, &QCalendarWidget::activated, this, &DateTextEdit::pick);
    }
    return m_calendar;
}

void DateTextEdit::showCalendar()
{
    // Typing not yet taken is taken first, so the calendar opens on it.
    takeTypedText();
    QCalendarWidget* calendar = calendarWidget();
    QDate start = heldDate();
    if (!start.isValid()) {
        const QDate today = QDate::currentDate();
        const int year = s_taxYear > 0 ? s_taxYear : today.year();
        start = QDate(year, today.month(), std::min(today.day(), QDate(year, today.month(), 1).daysInMonth()));
    }
    calendar->setSelectedDate(start);
    calendar->setCurrentPage(start.year(), start.month());
    // Placed once shown, when its size and any frame are known.
    calendar->show();
    calendar->move(popupPlace(calendar->frameGeometry().size()));
    calendar->setFocus();
}

QPoint DateTextEdit::popupPlace(const QSize& size) const
{
    // Under the box, left edges in line, as long as the screen has room:
    // otherwise above the box, and moved in from a side it would pass, so
    // every arrow and day of the calendar can be reached.
    const QPoint below = mapToGlobal(QPoint(0, height()));
    QScreen* shownOn = QGuiApplication::screenAt(mapToGlobal(rect().center()));
    if (!shownOn)
        shownOn = screen();
    if (!shownOn)
        return below;
    const QRect room = shownOn->availableGeometry();
    QPoint place = below;
    if (place.y() + size.height() > room.bottom() + 1) {
        const int above = mapToGlobal(QPoint(0, 0)).y() - size.height();
        place.setY(above >= room.top() ? above : room.bottom() + 1 - size.height());
    }
    place.setX(std::min(place.x(), room.right() + 1 - size.width()));
    place.setX(std::max(place.x(), room.left()));
    place.setY(std::max(place.y(), room.top()));
    return place;
}

void DateTextEdit::pick(const QDate& date)
{
    m_calendar->hide();
    holdPicked(date);
    setFocus();
}

QDate DateTextEdit::dateFromText(const QString& text, const QString& format)
{
    QDate date = QDate::fromString(text, format);
    for (const char* typed : kTypedFormats) {
        if (!date.isValid())
            date = QDate::fromString(text, QLatin1String(typed));
    }
    return canShow(date) ? date : QDate();
}

void DateTextEdit::takeTypedText()
{
    setModified(false);
    const QString typed = text().trimmed();
    if (typed == heldText()) {
        setText(typed);
        return;
    }
    if (typed.isEmpty()) {
        holdNothing();
        return;
    }
    if (!holdTyped(typed)) {
        // The value held stays, and shows again before the user is told, so
        // the notice's own focus change finds nothing left to take.
        showHeld();
        showPageNotice(this, QStringLiteral("\"%1\" is not %2").arg(typed, m_typedForm));
    }
}

void DateTextEdit::keyPressEvent(QKeyEvent* event)
{
    const bool opens = event->key() == Qt::Key_F4 ||
                       (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier));
    if (opens && calendarPopup() && !isReadOnly()) {
        showCalendar();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

QSize DateTextEdit::sizeHint() const
{
    // Room for the widest value and the calendar button instead of a text
    // line's seventeen characters.
    QSize hint = QLineEdit::sizeHint();
    const QFontMetrics metrics = fontMetrics();
    const QString widest = QDateTime(QDate(2000, 12, 28), QTime(23, 58, 58)).toString(m_format);
    const int button = calendarPopup() ? hint.height() : 0;
    hint.setWidth(hint.width() - metrics.horizontalAdvance(QLatin1Char('x')) * 17 +
                  metrics.horizontalAdvance(widest + QLatin1Char(' ')) + button);
    return hint;
}

QSize DateTextEdit::minimumSizeHint() const
{
    return sizeHint();
}
