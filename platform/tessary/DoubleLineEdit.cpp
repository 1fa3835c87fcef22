#include "DoubleLineEdit.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <cmath>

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
