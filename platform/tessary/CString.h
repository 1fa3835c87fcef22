#pragma once

#include "tessary_global.h"

#include <QString>
#include <string>

// The string type of the whole program: a QString with the handful of
// operations the forms and the program call by name, and byte views in UTF-8
// and Latin-1 for the C-style checks and the XML writers.
class TESSARY_EXPORT CString : public QString
{
public:
    CString() = default;
    CString(const QString& s)
        : QString(s)
    {
    }
    CString(QString&& s)
        : QString(std::move(s))
    {
    }
    // C strings and std::strings are taken as UTF-8.
    CString(const char* utf8)
        : QString(QString::fromUtf8(utf8))
    {
    }
    CString(const std::string& utf8)
        : QString(QString::fromUtf8(utf8.data(), int(utf8.size())))
    {
    }
    CString(QChar c)
        : QString(c)
    {
    }

    bool IsEmpty() const { return isEmpty(); }
    void Empty() { clear(); }
    int GetLength() const { return length(); }

    // <0, 0 or >0 as this text sorts before, equal to or after the other.
    int Compare(const QString& other) const { return QString::compare(*this, other, Qt::CaseSensitive); }
    int CompareNoCase(const QString& other) const { return QString::compare(*this, other, Qt::CaseInsensitive); }

    CString& MakeLower();
    CString& MakeUpper();
    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim();

    CString Left(int count) const { return CString(QString::left(count)); }
    CString Right(int count) const { return CString(QString::right(count)); }
    CString Mid(int first) const { return CString(QString::mid(first)); }
    CString Mid(int first, int count) const { return CString(QString::mid(first, count)); }

    // printf-style formatting; %s arguments are UTF-8 C strings.
    CString& Format(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(2, 3);
    static CString Formatted(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);

    // The option argument is kept for callers that pass it; 0 is the plain
    // conversion and no other value changes the result.
    std::string toStdStringUTF8(int option = 0) const;
    // Characters outside Latin-1 become '?'.
    std::string toStdStringLatin1(int option = 0) const;

    // The text made fit for XML element content and attribute values: the five
    // special characters become entities and characters that XML 1.0 cannot
    // carry at all (control characters other than tab, line feed and carriage
    // return, unpaired surrogates, U+FFFE/U+FFFF) are dropped.
    CString toXmlString() const;
};
