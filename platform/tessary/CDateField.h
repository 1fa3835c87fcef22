#pragma once

#include "CTypedField.h"

#include <QDate>

// A date, built with (id, attribute). A new field holds no date (a null
// QDate, not valid). The zero date, 30 December 1899, is a valid date that
// stands for "no date" as well, so a date counts as present only when it is
// valid and not the zero date.
class TESSARY_EXPORT CDateField : public CTypedField<QDate>
{
public:
    CDateField(int id, ENUMTYPE_FIELD_ATTR attr);
    CDateField(const CDateField&) = default;
    CDateField& operator=(const CDateField& other);
    CDateField& operator=(const QDate& date);

    operator const QDate&() const { return m_val; }

    static QDate zeroDate() { return QDate(1899, 12, 30); }

    bool IsValid() const { return m_val.isValid(); }
    bool IsZero() const { return m_val == zeroDate(); }
    void setZero() { m_val = zeroDate(); }
    bool IsPresent() const { return IsValid() && !IsZero(); }

    // A date in a form body: its Julian day, the null date as the smallest
    // 64-bit number. Loading refuses a day outside QDate's range.
    static void storeDate(MyDataStream& ar, const QDate& date);
    static bool loadDate(MyDataStream& ar, QDate& date);

    FieldKind kind() const override { return KindDate; }
    bool serializeValue(MyDataStream& ar, unsigned int version) override;
    // "yyyy-MM-dd" for a present date, else empty.
    CString printText() const override;
};
