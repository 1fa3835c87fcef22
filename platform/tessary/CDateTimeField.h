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

    // How many times the value was set (assignment, a page edit, a copy from
    // another field) since the field was made: 0 at first, back to 0 past the
    // largest value. The T183 page prints it in its third document control
    // number. It is kept beside the value only: never stored, printed or
    // compared, and a field made as a copy starts from the copied count.
    qint32 m_nSetCount = 0;

    bool setVariant(const QVariant& value) override;
    void copyValue(const CField& other) override;

    FieldKind kind() const override { return KindDateTime; }
    // The date as a date field stores it, then the time as milliseconds
    // since midnight, -1 for no time.
    bool serializeValue(MyDataStream& ar, unsigned int version) override;
    // "yyyy-MM-dd HH:mm:ss" when valid, else empty.
    CString printText() const override;
};
