#include "DoubleLineEdit.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <cmath>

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
