/*
 * Fixes the stream's version, byte order and precision for both constructors through setUp, and
 * enforces the same text limit on writing and reading. readText first passes the stored length
 * through readCount, which checks it against the smaller of the caller's limit and
 * MAX_TEXT_LENGTH, and only then does readUnits grow the text. readUnits grows it one piece at a
 * time. Every failure is recorded in the stream status, and each loop stops as soon as ok() turns
 * false.
 */
#include "MyDataStream.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>

namespace {

// Text moves in pieces of this many units, which bounds what one read allocates.
constexpr int UNIT_CHUNK = 32 * 1024;

// A null device, or one open for reading as well, gives loading.
bool openForWritingOnly(const QIODevice* device)
{
    return device && device->isWritable() && !device->isReadable();
}

} // namespace

MyDataStream::MyDataStream(QIODevice* device)
    : QDataStream(device)
    , m_storing(openForWritingOnly(device))
{
    setUp();
}

MyDataStream::MyDataStream(QIODevice* device, bool storing)
    : QDataStream(device)
    , m_storing(storing)
{
    setUp();
}

void MyDataStream::setUp()
{
    setVersion(QDataStream::Qt_5_15);
    setByteOrder(QDataStream::BigEndian);
    setFloatingPointPrecision(QDataStream::DoublePrecision);
}

bool MyDataStream::readCount(quint32& count, quint32 max)
{
    // count is zeroed first, so a caller that ignores a false result never holds a stale or
    // out-of-range value.
    count = 0;
    quint32 value = 0;
    *this >> value;
    if (!ok())
        return false;
    if (value > max) {
        markCorrupt();
        return false;
    }
    count = value;
    return true;
}

void MyDataStream::writeText(const QString& text)
{
    // A longer text would be written but refused on reading, and with it the
    // whole file.
    if (quint32(text.size()) > MAX_TEXT_LENGTH) {
        setStatus(QDataStream::WriteFailed);
        return;
    }
    *this << quint32(text.size());
    writeUnits(text.constData(), text.size());
}

bool MyDataStream::readText(QString& text, quint32 maxLength)
{
    text.clear();
    quint32 length = 0;
    if (!readCount(length, std::min(maxLength, MAX_TEXT_LENGTH)))
        return false;
    return readUnits(text, length);
}

void MyDataStream::writeUnits(const QChar* units, int count)
{
    QByteArray piece;
    // Stops after the first failed write; e.g. 70000 units go out as pieces of 32768, 32768 and
    // 4464 units, each two bytes per unit, most significant byte first.
    for (int done = 0; done < count && ok(); done += UNIT_CHUNK) {
        const int n = std::min(UNIT_CHUNK, count - done);
        piece.resize(n * 2);
        uchar* out = reinterpret_cast<uchar*>(piece.data());
        for (int i = 0; i < n; ++i)
            qToBigEndian<quint16>(units[done + i].unicode(), out + 2 * i);
        writeRawData(piece.constData(), piece.size());
    }
}

bool MyDataStream::readUnits(QString& text, quint32 count)
{
    // Each piece goes straight into the text and is turned around in place.
    quint32 done = 0;
    while (done < count && ok()) {
        const int n = int(std::min<quint32>(UNIT_CHUNK, count - done));
        const int start = text.size();
        text.resize(start + n);
        char* dest = reinterpret_cast<char*>(text.data() + start);
        // A short read cuts the partly filled piece off again, so the text holds only whole
        // pieces, and the status becomes ReadPastEnd.
        if (readRawData(dest, n * 2) != n * 2) {
            text.truncate(start);
            setStatus(QDataStream::ReadPastEnd);
            break;
        }
        // Turns the n 16-bit units just read from big-endian to host order in place, with no
        // second buffer.
        qFromBigEndian<quint16>(dest, n, dest);
        done += quint32(n);
    }
    return ok();
}

void MyDataStream::writeBytes(const QByteArray& bytes)
{
    writeRawData(bytes.constData(), bytes.size());
}
