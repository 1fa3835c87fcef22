/*
 * Tests MyDataStream's choice of direction, its fixed encoding and its bounded text reads, then
 * the slot serialization CReservedArea builds on it. Most tests wrap a QBuffer over a QByteArray
 * in MyDataStream and check both the call's return value and the stream's ok() state, so a failed
 * read or write must also mark the stream bad. Expected byte images come from the streamBytes and
 * streamText helpers, so layouts are written as sequences of typed values rather than raw hex. The
 * reserved-area tests round-trip a filled area, then feed malformed or truncated images to show
 * that a failed read empties the area.
 */
#include "CReservedArea.h"
#include "MyDataStream.h"
#include "StreamBytes.h"

#include <QBuffer>
#include <QtTest>

using namespace testsupport;

class TestReturnStream : public QObject
{
    Q_OBJECT

private slots:
    // The stream stores only when the device is write-only, or when the second constructor
    // argument forces it; a ReadWrite device on its own makes the stream load.
    void directionFollowsTheDevice()
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(MyDataStream(&buffer).IsStoring());
        // Closing before each reopen lets the buffer take its next mode.
        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        QVERIFY(MyDataStream(&buffer).IsLoading());
        buffer.close();
        buffer.open(QIODevice::ReadWrite);
        QVERIFY(MyDataStream(&buffer).IsLoading());
        QVERIFY(MyDataStream(&buffer, true).IsStoring());
    }

    // Byte order and number format do not follow Qt's defaults.
    void fixedEncoding()
    {
        // 66098 is 0x00010232, so the expected bytes put the most significant byte first; 1.5
        // appears as its 8-byte IEEE double, also most significant byte first.
        QCOMPARE(streamBytes(qint32(66098)), QByteArray::fromHex("00010232"));
        QCOMPARE(streamBytes(1.5), QByteArray::fromHex("3ff8000000000000"));
        // Text is a 32-bit count of UTF-16 units followed by the units: é is one unit and the
        // emoji a surrogate pair, so the count is 3, with no terminator.
        QCOMPARE(streamText(QString::fromUtf8("é😀")), QByteArray::fromHex("00000003"
                                                                          "00e9"
                                                                          "d83d"
                                                                          "de00"));
    }

    // Each row gives an encoded text, the caller's maximum length, whether readText must succeed
    // and the string it must produce.
    void textLimits_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<uint>("max");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("value");
        QTest::newRow("fits") << streamText("abc") << 3u << true << "abc";
        QTest::newRow("over the limit") << streamText("abcd") << 3u << false << "";
        // The caller allows any length here, so only the stream's own MAX_TEXT_LENGTH can reject
        // the count.
        QTest::newRow("over the stream's limit")
            << streamBytes(quint32(MyDataStream::MAX_TEXT_LENGTH + 1)) << 0xffffffffu << false << "";
        // A length far beyond what is there fails on the data, not on memory.
        QTest::newRow("claims 8 Mi units, holds 1")
            << streamBytes(quint32(MyDataStream::MAX_TEXT_LENGTH), quint16('a')) << 0xffffffffu << false << "";
        // Two bytes cannot hold the 32-bit length, so the read fails before any text is read.
        QTest::newRow("no length") << QByteArray("\0\0", 2) << 10u << false << "";
    }

    void textLimits()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(uint, max);
        QFETCH(bool, ok);
        QFETCH(QString, value);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        MyDataStream ar(&buffer);
        QString read = "old";
        // The return value and ok() must agree, so a rejected length also leaves the stream marked
        // failed.
        QCOMPARE(ar.readText(read, max), ok);
        QCOMPARE(ar.ok(), ok);
        if (ok)
            QCOMPARE(read, value);
    }

    void reservedAreaRoundTrip()
    {
        CReservedArea area;
        QVERIFY(area.setSlot(1, CString("a note\nwith two lines")));
        QVERIFY(area.setSlot(2, CString("2020quorbellindale")));
        QVERIFY(area.setSlot(63, CString(QString::fromUtf8("Québec 😀"))));
        QVERIFY(area.setSlot(5, CString("gone")));
        // Setting an empty value clears slot 5, so only slots 1, 2 and 63 are counted when
        // written.
        QVERIFY(area.setSlot(5, CString()));
        // 63 is accepted, but 64 and -1 are refused.
        QVERIFY(!area.setSlot(64, CString("x")));
        QVERIFY(!area.setSlot(-1, CString("x")));

        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        MyDataStream w(&out);
        QVERIFY(area.writeToArchive(w));
        // The image begins with the count of non-empty slots, 3, followed by the lowest index, 1,
        // so slots go out in ascending order.
        QCOMPARE(bytes.left(8), streamBytes(quint32(3), qint32(1)));

        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        MyDataStream r(&in);
        CReservedArea read;
        // This slot must be gone after the read: readFromArchive replaces the whole area rather
        // than merging into it.
        read.setSlot(7, CString("replaced"));
        QVERIFY(read.readFromArchive(r));
        // atEnd shows the reader consumed exactly the bytes the writer produced.
        QVERIFY(in.atEnd());
        QCOMPARE(read.getSlot(1), area.getSlot(1));
        QCOMPARE(read.getSlot(2), CString("2020quorbellindale"));
        QCOMPARE(read.getSlot(63), area.getSlot(63));
        QCOMPARE(read.getSlot(5), CString());
        QCOMPARE(read.getSlot(7), CString());
        // An index far outside the valid range reads as empty rather than failing.
        QCOMPARE(read.getSlot(1000), CString());
    }

    // A slot longer than the reader takes fails the writing, not the reading.
    void slotTooLongToReadBackIsNotWritten()
    {
        CReservedArea area;
        // setSlot accepts the over-long value; only writeToArchive enforces MAX_SLOT_LENGTH.
        QVERIFY(area.setSlot(1, CString(QString(int(CReservedArea::MAX_SLOT_LENGTH) + 1, QLatin1Char('x')))));
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        MyDataStream ar(&out);
        QVERIFY(!area.writeToArchive(ar));
        QVERIFY(!ar.ok());
        // The failure leaves no partial area in the buffer.
        QVERIFY(bytes.isEmpty());
    }

    // Each row is an image readFromArchive must reject: a count above 64, an index outside 0..63,
    // an index that is not strictly ascending, a text over MAX_SLOT_LENGTH, or data that ends
    // early.
    void damagedReservedArea_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("count cut short") << QByteArray("\0\0", 2);
        QTest::newRow("65 slots") << streamBytes(quint32(65));
        QTest::newRow("count of 2^32-1") << streamBytes(quint32(0xffffffff));
        QTest::newRow("slot 64") << streamBytes(quint32(1), qint32(64)) + streamText("x");
        QTest::newRow("slot -1") << streamBytes(quint32(1), qint32(-1)) + streamText("x");
        QTest::newRow("out of order") << streamBytes(quint32(2), qint32(2)) + streamText("x") + streamBytes(qint32(1)) +
                                             streamText("y");
        QTest::newRow("twice") << streamBytes(quint32(2), qint32(1)) + streamText("x") + streamBytes(qint32(1)) +
                                      streamText("y");
        QTest::newRow("text too long") << streamBytes(quint32(1), qint32(1),
                                                      quint32(CReservedArea::MAX_SLOT_LENGTH + 1));
        QTest::newRow("second slot missing") << streamBytes(quint32(2), qint32(1)) + streamText("x");
        // whole is count (bytes 0-3), index (4-7), length (8-11), four units of "note" (12-19),
        // then the second index and text; cuts at 4, 6, 8, 10, 14, 17 and one byte short of the
        // end fall after the count, inside a field, at a field boundary or mid-text, and each
        // leaves the image incomplete.
        const QByteArray whole = streamBytes(quint32(2), qint32(1)) + streamText("note") + streamBytes(qint32(2)) +
                                 streamText("marker");
        for (const int cut : {4, 6, 8, 10, 14, 17, whole.size() - 1})
            QTest::newRow(qPrintable(QStringLiteral("cut at %1").arg(cut))) << whole.left(cut);
    }

    void damagedReservedArea()
    {
        QFETCH(QByteArray, bytes);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        MyDataStream ar(&buffer);
        CReservedArea area;
        // Slot 1 must be empty after the failed read, so a failure does not keep old contents.
        area.setSlot(1, CString("before"));
        QVERIFY(!area.readFromArchive(ar));
        QVERIFY(!ar.ok());
        QCOMPARE(area.getSlot(1), CString());
    }
};

// No application object is created, since nothing here needs one.
QTEST_APPLESS_MAIN(TestReturnStream)
#include "tst_returnstream.moc"
