#pragma once

#include "CFloatField.h"

// A percentage, built with (initial, id, flag, flags). It is an amount to the
// pages (the same editor binds both) but a kind of its own in a form body.
class TESSARY_EXPORT CPercentField : public CFloatField
{
public:
    CPercentField(double initial, int id, bool flag, unsigned flags);
    CPercentField(const CPercentField&) = default;
    CPercentField& operator=(const CPercentField& other);
    CPercentField& operator=(double value);

    bool m_bFlag;

    FieldKind kind() const override { return KindPercent; }
    // Fixed notation with four decimals.
    CString printText() const override;
};
