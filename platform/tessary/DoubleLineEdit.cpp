#include "DoubleLineEdit.h"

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

DoubleLineEdit::DoubleLineEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_nDecimals(0)
{
    setDecimals(s_defDecimals);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9,]*\\.?[0-9]*")), this));
}

void DoubleLineEdit::setDecimals(int decimals)
{
    m_nDecimals = decimals < 0 ? 0 : decimals;
}

QString DoubleLineEdit::textForValue(double value) const
{
    if (!std::isfinite(value))
        return QString();
    QString text = QString::number(value, 'f', m_nDecimals);
    // Zero, and anything that rounds to it, is an empty box.
    if (!text.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        return QString();
    return text;
}

void DoubleLineEdit::setValue(double value)
{
    setText(textForValue(value));
}

double DoubleLineEdit::value() const
{
    QString typed = text();
    typed.remove(QLatin1Char(','));
    typed = typed.trimmed();
    bool ok = false;
    const double v = typed.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return 0.0;
    // Round as the editor shows it, so the field holds what the user sees.
    return QString::number(v, 'f', m_nDecimals).toDouble() + 0.0; // no negative zero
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
