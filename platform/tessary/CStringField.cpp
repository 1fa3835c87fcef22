/*
 * Implements the text field: its value-only assignments, its blank tests, and its storage. Storage
 * picks, by file version, between writing the text whole and the older block layout. The block
 * size and the switching version are file statics shared by every text field, so
 * setLargeSizeSerializeOption must run before any body is read or written.
 */
#include "CStringField.h"

#include "MyDataStream.h"

#include <algorithm>

namespace {

unsigned int s_largeSizeVersion = 65942;
int s_largeSize = 10240;

} // namespace

CStringField::CStringField(int id, const char* initial, int maxLength, unsigned flags)
    : CTypedField(id, FIELD_ATTR_NONE, flags, initial && *initial ? CString(initial) : CString())
    , m_maxLength(maxLength)
{
}

CStringField& CStringField::operator=(const CStringField& other)
{
    m_val = other.m_val;
    return *this;
}

CStringField& CStringField::operator=(const QString& text)
{
    m_val = text;
    return *this;
}

CStringField& CStringField::operator=(const char* utf8)
{
    m_val = CString(utf8 ? utf8 : "");
    return *this;
}

bool CStringField::IsEmptyIfRemoveBlank() const
{
    return std::all_of(m_val.cbegin(), m_val.cend(), [](QChar c) { return c.isSpace(); });
}

CString CStringField::GetTrimedString() const
{
    return CString(m_val.trimmed());
}

void CStringField::setLargeSizeSerializeOption(unsigned int version, int size)
{
    s_largeSizeVersion = version;
    s_largeSize = std::max(1, size);
}

unsigned int CStringField::largeSizeVersion()
{
    return s_largeSizeVersion;
}

int CStringField::largeSize()
{
    return s_largeSize;
}

bool CStringField::serializeValue(MyDataStream& ar, unsigned int version)
{
    // Example: with the defaults, version 65942 and later store the text whole, while 65941 stores
    // it in blocks.
    const bool whole = version >= s_largeSizeVersion;
    if (ar.IsStoring()) {
        if (whole)
            ar.writeText(m_val);
        else
            storeBlocks(ar);
        return ar.ok();
    }
    QString text;
    if (!(whole ? ar.readText(text) : loadBlocks(ar, text)))
        return false;
    m_val = text;
    return true;
}

void CStringField::storeBlocks(MyDataStream& ar) const
{
    // Checked before anything is written, so an overlong text leaves only the failed status in the
    // stream.
    if (quint32(m_val.size()) > MyDataStream::MAX_TEXT_LENGTH) {
        ar.setStatus(QDataStream::WriteFailed);
        return;
    }
    const int size = s_largeSize;
    int done = 0;
    // Example with size 10240: a 25000-unit text writes blocks of 10240, 10240 and 4520. A
    // 20480-unit text writes two full blocks and then an empty one, because a full block always
    // announces another.
    for (;;) {
        const int n = std::min(size, m_val.size() - done);
        ar << quint32(n);
        ar.writeUnits(m_val.constData() + done, n);
        done += n;
        if (n < size || !ar.ok())
            break;
    }
}

bool CStringField::loadBlocks(MyDataStream& ar, QString& text)
{
    const quint32 size = quint32(s_largeSize);
    quint32 n = 0;
    do {
        if (!ar.readCount(n, size))
            return false;
        if (quint32(text.size()) + n > MyDataStream::MAX_TEXT_LENGTH) {
            ar.markCorrupt();
            return false;
        }
        // Each block is appended to text, and the running total is checked against MAX_TEXT_LENGTH
        // before the units are read.
        if (!ar.readUnits(text, n))
            return false;
    } while (n == size);
    return true;
}
