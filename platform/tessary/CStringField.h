#pragma once

#include "CTypedField.h"

// A text field. The maximum length is the editor's limit; the field itself
// keeps whatever it is given.
class TESSARY_EXPORT CStringField : public CTypedField<CString>
{
public:
    CStringField(int id, const char* initial, int maxLength, unsigned flags);
    CStringField(const CStringField&) = default;
    CStringField& operator=(const CStringField& other);
    CStringField& operator=(const QString& text);
    CStringField& operator=(const char* utf8);

    operator const CString&() const { return m_val; }

    int m_maxLength;

    int GetMaxLength() const { return m_maxLength; }
    // True when the text is empty once its blanks (white space) are removed.
    bool IsEmptyIfRemoveBlank() const;
    // The text without leading and trailing blanks (QString::trimmed).
    CString GetTrimedString() const;

    // How texts are stored. From file version `version` on, a text is stored
    // whole: its length and its units. Bodies of older versions keep texts in
    // blocks of at most `size` units, a full block meaning that another one
    // follows, so a text shorter than `size` is stored alike in both. Writer
    // and reader must agree, so the program sets this once at start-up; the
    // defaults are the program's values (65942, 10240). A size below 1 is
    // taken as 1.
    static void setLargeSizeSerializeOption(unsigned int version, int size);
    static unsigned int largeSizeVersion();
    static int largeSize();

    FieldKind kind() const override { return KindString; }
    bool serializeValue(MyDataStream& ar, unsigned int version) override;
    CString printText() const override { return m_val; }

private:
    static bool loadBlocks(MyDataStream& ar, QString& text);
    void storeBlocks(MyDataStream& ar) const;
};
