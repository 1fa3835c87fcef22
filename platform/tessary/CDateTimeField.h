#pragma once

#include "CTypedField.h"

#include <QDateTime>

// A date and time in local time, built with (attribute). A new field holds
// neither. The date part may be emptied while the time stays.
class TESSARY_EXPORT CDateTimeField : public CTypedField<QDateTime>
{
public:
    explicit CDateTimeField(ENUMTYPE_FIELD_ATTR attr);
    CDateTimeField(const CDateTimeField&) = default;
    CDateTimeField& operator=(const CDateTimeField& other);
    CDateTimeField& operator=(const QDateTime& value);

    operator const QDateTime&() const { return m_val; }

    bool IsValid() const { return m_val.isValid(); }

    FieldKind kind() const override { return KindDateTime; }
    // The date as a date field stores it, then the time as milliseconds
    // since midnight, -1 for no time.
    bool serializeValue(MyDataStream& ar, unsigned int version) override;
    // "yyyy-MM-dd HH:mm:ss" when valid, else empty.
    CString printText() const override;
};
