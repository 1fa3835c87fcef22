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

namespace {

// The value as the text of the given decimals; no negative zero.
QString fixed(double value, int decimals)
{
    const QString text = QString::number(value, 'f', decimals);
    return text.contains(QRegularExpression(QStringLiteral("[1-9]"))) ? text : QString::number(0.0, 'f', decimals);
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
    if (!std::isfinite(value))
        return QString();
    const QString kept = fixed(value, keptDecimals());
    // Zero, and anything that rounds to it, is an empty box.
    if (!kept.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        return QString();
    // The editor's own decimals when they show the value whole.
    const QString shown = fixed(value, m_nDecimals);
    return shown.toDouble() == kept.toDouble() ? shown : kept;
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
    return fixed(v, keptDecimals()).toDouble() + 0.0; // no negative zero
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
