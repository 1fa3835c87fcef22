#pragma once

#include "tessary_global.h"

#include <QByteArray>
#include <QDataStream>
#include <QString>

class QIODevice;

// The data stream of return files. Byte order, stream version and number
// precision are fixed here, so a file reads the same whatever Qt defaults
// change. Besides the QDataStream operators it carries the bounded readers
// every loader uses: a count or length read from a file is checked against
// its limit before anything is allocated, and text is read in pieces, so a
// damaged length never reserves more memory than the file really holds.
//
// Failures are reported through the stream status: a loader that meets a
// value out of range calls markCorrupt(), and every later read then fails
// too, so one check of ok() at the end tells whether all of it was read.
class TESSARY_EXPORT MyDataStream : public QDataStream
{
public:
    // Longest text any loader accepts, in UTF-16 units.
    static constexpr quint32 MAX_TEXT_LENGTH = 8u * 1024u * 1024u;

    // The direction follows the device: storing when it is open for writing
    // only, loading otherwise. Devices open for both pass the direction.
    explicit MyDataStream(QIODevice* device);
    MyDataStream(QIODevice* device, bool storing);

    bool IsStoring() const { return m_storing; }
    bool IsLoading() const { return !m_storing; }

    bool ok() const { return status() == QDataStream::Ok; }
    // Records that a value read is out of range; the stream fails from here on.
    void markCorrupt() { setStatus(QDataStream::ReadCorruptData); }

    // A 32-bit count that must not exceed max; false (stream marked corrupt)
    // when it does or when the read fails.
    bool readCount(quint32& count, quint32 max);

    // Text as a 32-bit length in UTF-16 units followed by the units; a text
    // longer than MAX_TEXT_LENGTH fails the stream instead.
    void writeText(const QString& text);
    // Reads such a text; a length above maxLength fails before any unit is read.
    bool readText(QString& text, quint32 maxLength = MAX_TEXT_LENGTH);

    // The units alone, without length; readUnits appends count units to text.
    void writeUnits(const QChar* units, int count);
    bool readUnits(QString& text, quint32 count);

    // Bytes as they are, without length (the print XML).
    void writeBytes(const QByteArray& bytes);

private:
    void setUp();

    bool m_storing;
};
