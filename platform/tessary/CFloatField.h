#pragma once

#include "CTypedField.h"

// An amount (or a count held as an amount). Entered amounts are built with
// (initial, id); amounts the form computes or the program fills in with
// (total, initial, id, computed, attribute, extra, flags).
class TESSARY_EXPORT CFloatField : public CTypedField<double>
{
public:
    // An amount counts as present from this absolute value on.
    static constexpr double PRESENT_THRESHOLD = 0.009;

    CFloatField(double initial, int id);
    CFloatField(bool total, double initial, int id, bool computed, ENUMTYPE_FIELD_ATTR attr, int extra, unsigned flags);
    CFloatField(const CFloatField&) = default;
    CFloatField& operator=(const CFloatField& other);
    CFloatField& operator=(double value);

    operator double() const { return m_val; }

    bool m_bTotal;
    bool m_bComputed;
    int m_extra;

    // |value| >= 0.009; smaller amounts (and NaN) count as zero.
    bool IsPresent() const { return IsAmountPresent(m_val); }
    static bool IsAmountPresent(double value);
    // The amount truncated toward zero; NaN gives 0 and amounts beyond the
    // 64-bit range the nearest end of it.
    qint64 GetWholeAmount() const { return ToWholeAmount(m_val); }
    static qint64 ToWholeAmount(double value);

    // Set by the maker's programs at start-up (the program sets true); no
    // behaviour of this library depends on it.
    static bool p_for_brantock;

    FieldKind kind() const override { return KindFloat; }
    bool serializeValue(MyDataStream& ar, unsigned int version) override;
    // Fixed notation with two decimals.
    CString printText() const override;

    // Fixed notation with the given decimals; no sign on a value that rounds to zero.
    static CString fixedText(double value, int decimals);
};
