#include "DoubleLineEdit.h"

#include "PageNotice.h"

#include <QFocusEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace {

// QLineEdit's own space between its contents' edge and the text, and its
// cursor's width.
constexpr int LINE_EDIT_TEXT_MARGIN = 2;
constexpr int CURSOR_WIDTH = 1;

} // namespace

int DoubleLineEdit::s_defDecimals = 2;

namespace {

// The most digits a typed amount may have, decimals kept included: the
// value in its last decimal's units stays within 64 bits.
constexpr int MOST_TYPED_DIGITS = 18;
// The longest part of a refused text that a notice quotes.
constexpr int QUOTED_LENGTH = 24;

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool allDigits(const QStringRef& text)
{
    return std::all_of(text.begin(), text.end(), isDigit);
}

// Whether a fixed-notation text shows anything but zeros. A plain scan: this
// runs for every amount a page shows.
bool showsNonZero(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); });
}

// Thousands commas in their places: a first group of one to three digits
// that does not start with 0 (a French "0,125"), then groups of three.
bool groupedByThousands(const QStringRef& whole)
{
    const QVector<QStringRef> groups = whole.split(QLatin1Char(','));
    const QStringRef& first = groups.front();
    if (first.isEmpty() || first.size() > 3 || first.front() == QLatin1Char('0') || !allDigits(first))
        return false;
    return std::all_of(groups.begin() + 1, groups.end(),
                       [](const QStringRef& group) { return group.size() == 3 && allDigits(group); });
}

QString quoted(const QString& text)
{
    return QStringLiteral("\"%1\"").arg(text.size() > QUOTED_LENGTH ? text.left(QUOTED_LENGTH - 1) + QChar(0x2026)
                                                                    : text);
}

// Reads a typed amount of at most `decimals` decimals. The amount must come
// back from its value as typed, so what is stored is what was typed.
bool readAmount(const QString& typed, int decimals, double& value, QString* refusal)
{
    const auto refuse = [&](const QString& why) {
        if (refusal)
            *refusal = quoted(typed) + why;
        return false;
    };
    const QString text = typed.trimmed();
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QStringRef unsignedText = text.midRef(negative ? 1 : 0);
    const int dot = unsignedText.indexOf(QLatin1Char('.'));
    const QStringRef whole = dot < 0 ? unsignedText : unsignedText.left(dot);
    const QStringRef fraction = dot < 0 ? QStringRef() : unsignedText.mid(dot + 1);

    QString digits;
    if (whole.contains(QLatin1Char(','))) {
        if (!groupedByThousands(whole))
            return refuse(QStringLiteral(" is not an amount: a comma only separates thousands (1,234,567); "
                                         "decimals follow a dot (1234.56)."));
        digits = whole.toString().remove(QLatin1Char(','));
    } else {
        if (!allDigits(whole))
            return refuse(QStringLiteral(" is not an amount."));
        digits = whole.toString();
    }
    if (!allDigits(fraction))
        return refuse(QStringLiteral(" is not an amount."));
    if (fraction.size() > decimals)
        return refuse(QStringLiteral(" has more than %1 decimals.").arg(decimals));

    // Leading zeros say nothing; an empty box, a lone sign or dot is zero.
    int zeros = 0;
    while (zeros < digits.size() && digits.at(zeros) == QLatin1Char('0'))
        ++zeros;
    digits.remove(0, zeros);
    if (digits.size() + decimals > MOST_TYPED_DIGITS)
        return refuse(QStringLiteral(" is too large to be kept exactly."));
    if (digits.isEmpty())
        digits = QStringLiteral("0");
    QString exact = digits;
    if (decimals > 0) {
        exact += QLatin1Char('.');
        exact += fraction;
        exact += QString(decimals - fraction.size(), QLatin1Char('0'));
    }
    bool ok = false;
    const double read = exact.toDouble(&ok);
    if (!ok || QString::number(read, 'f', decimals) != exact)
        return refuse(QStringLiteral(" is too large to be kept exactly."));
    value = negative && read != 0.0 ? -read : read;
    return true;
}

} // namespace

DoubleLineEdit::DoubleLineEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_nDecimals(0)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new QRegularExpressionValidator(this));
    setDecimals(s_defDecimals);
}

void DoubleLineEdit::setDecimals(int decimals)
{
    m_nDecimals = decimals < 0 ? 0 : decimals;
    // No more decimals can be typed than a value keeps, so none is dropped.
    if (auto* typing = qobject_cast<QRegularExpressionValidator*>(const_cast<QValidator*>(validator())))
        typing->setRegularExpression(
            QRegularExpression(QStringLiteral("-?[0-9,]*(\\.[0-9]{0,%1})?").arg(keptDecimals())));
}

int DoubleLineEdit::keptDecimals() const
{
    return std::max(m_nDecimals, int(CENT_DECIMALS));
}

QString DoubleLineEdit::textForValue(double value) const
{
    // Called for every amount of every page refresh: one conversion and a
    // scan of its digits, nothing more.
    if (!std::isfinite(value))
        return QString();
    const int kept = keptDecimals();
    QString text = QString::number(value, 'f', kept);
    // Zero, and anything that rounds to it, is an empty box.
    if (!showsNonZero(text))
        return QString();
    // The editor's own decimals when they show the value whole, that is
    // when the kept decimals past them are zeros.
    const int extra = kept - m_nDecimals;
    if (extra > 0) {
        const auto end = text.cend();
        if (std::all_of(end - extra, end, [](QChar c) { return c == QLatin1Char('0'); }))
            text.chop(m_nDecimals == 0 ? extra + 1 : extra);
    }
    return text;
}

void DoubleLineEdit::setValue(double value)
{
    setText(textForValue(value));
    // The text puts the cursor at its end, and a line editor scrolls to its
    // cursor: a wide negative amount would lose its sign.
    if (!hasFocus())
        home(false);
}

bool DoubleLineEdit::readText(double& value, QString* refusal) const
{
    return readAmount(text(), keptDecimals(), value, refusal);
}

double DoubleLineEdit::value() const
{
    double read = 0.0;
    return readText(read) ? read : 0.0;
}

bool DoubleLineEdit::takeTypedText(double held, double& taken)
{
    setModified(false);
    QString refusal;
    if (readText(taken, &refusal))
        return true;
    // The held value shows again before the user is told, so the notice's
    // own focus change finds nothing left to take.
    setValue(held);
    showPageNotice(this, refusal);
    return false;
}

void DoubleLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Left for another box, the amount shows from its sign on. A window or a
    // menu that takes the focus for a while leaves the cursor where it is,
    // as QLineEdit leaves the selection.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        home(false);
}

QSize DoubleLineEdit::minimumSizeHint() const
{
    ensurePolished();
    QSize size = QLineEdit::minimumSizeHint();
    const QMargins text = textMargins();
    const QMargins contents = contentsMargins();
    const int needed = fontMetrics().horizontalAdvance(QLatin1String(LONGEST_AMOUNT)) + CURSOR_WIDTH +
                       2 * LINE_EDIT_TEXT_MARGIN + text.left() + text.right() + contents.left() + contents.right();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QSize framed = style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(needed, size.height()), this);
    size.setWidth(std::max(size.width(), framed.width()));
    return size;
}

QSize DoubleLineEdit::sizeHint() const
{
    QSize size = QLineEdit::sizeHint();
    size.setWidth(std::max(size.width(), minimumSizeHint().width()));
    return size;
}
