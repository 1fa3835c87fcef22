#pragma once

#include "CTypedField.h"

// A check box, built with (id, initial); any initial other than 0 is set.
class TESSARY_EXPORT CBoolField : public CTypedField<bool>
{
public:
    CBoolField(int id, int initial);
    CBoolField(const CBoolField&) = default;
    CBoolField& operator=(const CBoolField& other);
    CBoolField& operator=(bool value);

    operator bool() const { return m_val; }

    FieldKind kind() const override { return KindBool; }
    bool serializeValue(MyDataStream& ar, unsigned int version) override;
    // "1" or "0".
    CString printText() const override { return CString(m_val ? "1" : "0"); }
};
