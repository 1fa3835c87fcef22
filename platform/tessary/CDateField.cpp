/*
 * Date field whose body is a 64-bit Julian day, with a sentinel for the null date. The date-time
 * field uses the same store and load.
 */
#include "CDateField.h"

#include <limits>

namespace {

// The sentinel is checked before conversion and lies far outside QDate's range.
constexpr qint64 NULL_DAY = std::numeric_limits<qint64>::min();

} // namespace

CDateField::CDateField(int id, ENUMTYPE_FIELD_ATTR attr)
    : CTypedField(id, attr, 0, QDate())
{
}

CDateField& CDateField::operator=(const CDateField& other)
{
    m_val = other.m_val;
    return *this;
}

CDateField& CDateField::operator=(const QDate& date)
{
    m_val = date;
    return *this;
}

void CDateField::storeDate(MyDataStream& ar, const QDate& date)
{
    ar << qint64(date.isValid() ? date.toJulianDay() : NULL_DAY);
}

bool CDateField::loadDate(MyDataStream& ar, QDate& date)
{
    qint64 day = 0;
    ar >> day;
    if (!ar.ok())
        return false;
    if (day == NULL_DAY) {
        date = QDate();
        return true;
    }
    const QDate d = QDate::fromJulianDay(day);
    // A day QDate cannot hold marks the stream corrupt and leaves the caller's date unchanged.
    if (!d.isValid()) {
        ar.markCorrupt();
        return false;
    }
    date = d;
    return true;
}

bool CDateField::serializeValue(MyDataStream& ar, unsigned int)
{
    if (ar.IsStoring()) {
        storeDate(ar, m_val);
        return ar.ok();
    }
    QDate d;
    if (!loadDate(ar, d))
        return false;
    m_val = d;
    return true;
}

CString CDateField::printText() const
{
    // The zero date prints empty, just as the null date does.
    return IsPresent() ? CString(m_val.toString(QStringLiteral("yyyy-MM-dd"))) : CString();
}
