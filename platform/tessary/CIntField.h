#pragma once

#include "CTypedField.h"

// An integer field: a question or a group of choices (-1 unanswered, 0 the
// first answer, "Yes" of a yes/no question, 1 the second, "No", 2 and up
// further choices), a row index into a list, or a number the program sets.
// The three constructors differ in their number of arguments, so no call
// can match two of them.
class TESSARY_EXPORT CIntField : public CTypedField<int>
{
public:
    enum { UNANSWERED = -1, ANSWER_YES = 0, ANSWER_NO = 1 };

    // A question: (initial, attribute), e.g. (-1, 0).
    CIntField(int initial, ENUMTYPE_FIELD_ATTR attr);
    // A list index or a number: (id, initial, attribute), e.g. (0, 0, 0).
    CIntField(int id, int initial, ENUMTYPE_FIELD_ATTR attr);
    // A question with a line code: (id, initial, attribute, extra, flags).
    CIntField(int id, int initial, ENUMTYPE_FIELD_ATTR attr, int extra, unsigned flags);
    CIntField(const CIntField&) = default;
    CIntField& operator=(const CIntField& other);
    CIntField& operator=(int value);

    operator int() const { return m_val; }

    int m_extra;

    bool IsUnanswered() const { return m_val < 0; }
    bool IsYes() const { return m_val == ANSWER_YES; }
    bool IsNo() const { return m_val == ANSWER_NO; }

    FieldKind kind() const override { return KindInt; }
    bool serializeValue(MyDataStream& ar, unsigned int version) override;
    CString printText() const override { return CString(QString::number(m_val)); }
};
