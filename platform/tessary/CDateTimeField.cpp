#include "CDateTimeField.h"

#include "CDateField.h"

CDateTimeField::CDateTimeField(ENUMTYPE_FIELD_ATTR attr)
    : CTypedField(0, attr, 0, QDateTime())
{
}

CDateTimeField& CDateTimeField::operator=(const CDateTimeField& other)
{
    m_val = other.m_val;
    return *this;
}

CDateTimeField& CDateTimeField::operator=(const QDateTime& value)
{
    m_val = value;
    return *this;
}

bool CDateTimeField::serializeValue(MyDataStream& ar, unsigned int)
{
    if (ar.IsStoring()) {
        const QTime time = m_val.time();
        CDateField::storeDate(ar, m_val.date());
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
