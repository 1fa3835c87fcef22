#pragma once

#include "CField.h"
#include "MyDataStream.h"

#include <QDateTime>

#include <cmath>

namespace tessary_detail {

inline bool sameFieldValue(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Date and time compared part by part: an empty date with a time set is
// not a valid QDateTime, and QDateTime's own comparison loses it.
inline bool sameFieldValue(const QDateTime& a, const QDateTime& b)
{
    return a.date() == b.date() && a.time() == b.time();
}

template <typename T>
bool sameFieldValue(const T& a, const T& b)
{
    return a == b;
}

// A page value taken as a field value; false when it cannot be.
inline bool fromVariant(const QVariant& v, CString& out)
{
    if (!v.canConvert<QString>())
        return false;
    out = v.toString();
    return true;
}

inline bool fromVariant(const QVariant& v, int& out)
{
    bool ok = false;
    out = v.toInt(&ok);
    return ok;
}

inline bool fromVariant(const QVariant& v, double& out)
{
    bool ok = false;
    out = v.toDouble(&ok);
    return ok;
}

inline bool fromVariant(const QVariant& v, bool& out)
{
    if (!v.canConvert<bool>())
        return false;
    out = v.toBool();
    return true;
}

// A text that is no date is refused; an empty date (or date-time) clears.
template <typename DateOrTime>
bool dateFromVariant(const QVariant& v, DateOrTime& out)
{
    out = v.value<DateOrTime>();
    return out.isValid() || v.userType() == qMetaTypeId<DateOrTime>();
}

inline bool fromVariant(const QVariant& v, QDate& out)
{
    return dateFromVariant(v, out);
}

inline bool fromVariant(const QVariant& v, QDateTime& out)
{
    return dateFromVariant(v, out);
}

inline QVariant toVariant(const CString& value)
{
    return QVariant(QString(value));
}

template <typename T>
QVariant toVariant(const T& value)
{
    return QVariant(value);
}

} // namespace tessary_detail

// The part of a field class that only depends on its value type: the value
// member, its conversion from and to page values, and the comparison and
// copy between two fields of one kind.
template <typename T>
class CTypedField : public CField
{
public:
    T m_val;

    QVariant getVariant() const override { return tessary_detail::toVariant(m_val); }

    bool setVariant(const QVariant& value) override
    {
        T v{};
        if (!tessary_detail::fromVariant(value, v))
            return false;
        m_val = v;
        return true;
    }

    bool sameValue(const CField& other) const override
    {
        return other.kind() == kind() &&
               tessary_detail::sameFieldValue(static_cast<const CTypedField&>(other).m_val, m_val);
    }

    void copyValue(const CField& other) override
    {
        if (other.kind() == kind())
            m_val = static_cast<const CTypedField&>(other).m_val;
    }

protected:
    // Stores or loads the value as one Wire through the stream's operators.
    template <typename Wire>
    bool serializeScalar(MyDataStream& ar)
    {
        if (ar.IsStoring()) {
            ar << Wire(m_val);
            return ar.ok();
        }
        Wire v{};
        ar >> v;
        if (!ar.ok())
            return false;
        m_val = T(v);
        return true;
    }

    CTypedField(int id, ENUMTYPE_FIELD_ATTR attr, unsigned flags, const T& initial)
        : CField(id, attr, flags)
        , m_val(initial)
    {
    }
    CTypedField(const CTypedField&) = default;
    CTypedField& operator=(const CTypedField&) = default;
};
