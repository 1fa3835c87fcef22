/*
 * Implements the amount field. Its assignments copy only the value, and it provides the presence
 * test and whole-amount conversion that the forms use. It stores its value as a double in every
 * file version and prints with two decimals; CPercentField reuses the same printing with four
 * decimals.
 */
#include "CFloatField.h"

#include "MyDataStream.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

bool CFloatField::p_for_brantock = false;

CFloatField::CFloatField(double initial, int id)
    : CTypedField(id, FIELD_ATTR_NONE, 0, initial)
    , m_bTotal(false)
    , m_bComputed(false)
    , m_extra(0)
{
}

CFloatField::CFloatField(bool total, double initial, int id, bool computed, ENUMTYPE_FIELD_ATTR attr, int extra,
                         unsigned flags)
    : CTypedField(id, attr, flags, initial)
    , m_bTotal(total)
    , m_bComputed(computed)
    , m_extra(extra)
{
}

CFloatField& CFloatField::operator=(const CFloatField& other)
{
    m_val = other.m_val;
    return *this;
}

CFloatField& CFloatField::operator=(double value)
{
    m_val = value;
    return *this;
}

bool CFloatField::IsAmountPresent(double value)
{
    // Example: 0.009 and -0.01 count as present, but 0.005 does not; NaN compares false, so it
    // counts as absent.
    return std::fabs(value) >= PRESENT_THRESHOLD;
}

qint64 CFloatField::ToWholeAmount(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    // Example: 1e19 gives the qint64 maximum; without these checks, converting an out-of-range
    // double would be undefined behaviour.
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    if (value <= -limit)
        return std::numeric_limits<qint64>::min();
    return qint64(std::trunc(value));
}

bool CFloatField::serializeValue(MyDataStream& ar, unsigned int)
{
    return serializeScalar<double>(ar);
}

CString CFloatField::printText() const
{
    return fixedText(m_val, 2);
}

CString CFloatField::fixedText(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // An amount that rounds to zero prints without a sign.
    if (text.startsWith(QLatin1Char('-')) && !text.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        text.remove(0, 1);
    return CString(text);
}
