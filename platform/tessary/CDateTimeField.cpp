/*
 * Date-time field that counts how often its value is set. Both assignments, a successful
 * setVariant and a copy from a field of the same kind all advance the counter through nextCount.
 * Its body is the date's Julian day followed by the time in milliseconds.
 */
#include "CDateTimeField.h"

#include "CDateField.h"

#include <limits>

CDateTimeField::CDateTimeField(ENUMTYPE_FIELD_ATTR attr)
    : CTypedField(0, attr, 0, QDateTime())
{
}

namespace {

qint32 nextCount(qint32 count)
{
    // The counter wraps from the largest qint32 to 0 instead of overflowing.
    return count == std::numeric_limits<qint32>::max() ? 0 : count + 1;
}

} // namespace

CDateTimeField& CDateTimeField::operator=(const CDateTimeField& other)
{
    m_val = other.m_val;
    m_nSetCount = nextCount(m_nSetCount);
    return *this;
}

CDateTimeField& CDateTimeField::operator=(const QDateTime& value)
{
    m_val = value;
    m_nSetCount = nextCount(m_nSetCount);
    return *this;
}

bool CDateTimeField::setVariant(const QVariant& value)
{
    // A refused variant leaves both the value and the count unchanged.
    if (!CTypedField::setVariant(value))
        return false;
    m_nSetCount = nextCount(m_nSetCount);
    return true;
}

void CDateTimeField::copyValue(const CField& other)
{
    // A field of another kind is ignored and does not advance the count.
    if (other.kind() != kind())
        return;
    CTypedField::copyValue(other);
    m_nSetCount = nextCount(m_nSetCount);
}

bool CDateTimeField::serializeValue(MyDataStream& ar, unsigned int)
{
    if (ar.IsStoring()) {
        const QTime time = m_val.time();
        CDateField::storeDate(ar, m_val.date());
        // A time of 13:30 stores 48600000; a missing time stores -1.
        ar << qint32(time.isValid() ? time.msecsSinceStartOfDay() : -1);
        return ar.ok();
    }
    QDate date;
    if (!CDateField::loadDate(ar, date))
        return false;
    qint32 msecs = 0;
    ar >> msecs;
    if (!ar.ok())
        return false;
    constexpr qint32 msecsPerDay = 24 * 60 * 60 * 1000;
    // Only -1 through 86399999 are accepted. Loading writes m_val directly, so it does not advance
    // the count.
    if (msecs < -1 || msecs >= msecsPerDay) {
        ar.markCorrupt();
        return false;
    }
    const QTime time = msecs < 0 ? QTime() : QTime::fromMSecsSinceStartOfDay(msecs);
    m_val = QDateTime(date, time);
    return true;
}

CString CDateTimeField::printText() const
{
    return m_val.isValid() ? CString(m_val.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : CString();
}
