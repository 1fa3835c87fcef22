/*
 * Exercises the form field types through their shared CField interface: the order of construction
 * arguments, the value rules for blank text, amounts, dates and yes/no questions, QVariant access,
 * what assignment and copyValue carry, and the byte layout of stored values. makeField builds an
 * empty field of a given kind, and storeValue and loadValue run serializeValue over an in-memory
 * buffer. A load counts as successful only when every byte is consumed. The text layout depends on
 * a process-wide large-size option set in initTestCase, and the tests that change it set it back
 * to 65942 and 10240. Damaged input must be refused, with the field left as it was.
 */
#include "CBoolField.h"
#include "CDateField.h"
#include "CDateTimeField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "DoubleLineEdit.h"
#include "MyDataStream.h"
#include "StreamBytes.h"

#include <QBuffer>
#include <QtTest>

using namespace testsupport;

#include <cmath>
#include <limits>
#include <memory>

namespace {

// CURRENT is above and OLD below the option's version of 65942, so each one selects one of the two
// text layouts: whole text for CURRENT, blocks for OLD.
constexpr unsigned int CURRENT = 66098;
constexpr unsigned int OLD = 65900;

// Each field starts at its kind's empty value, which variantAccess and damagedValues read back: -1
// for the int, 0.0 for amounts, false for the check box, and no date. Here the date kind is given
// the period attribute. Only the listed kinds produce a field, so data rows use these kinds alone.
std::unique_ptr<CField> makeField(int kind)
{
    switch (kind) {
    case CField::KindString:
        return std::make_unique<CStringField>(0, "", 80, FIELD_FLAGS);
    case CField::KindInt:
        return std::make_unique<CIntField>(-1, 0);
    case CField::KindFloat:
        return std::make_unique<CFloatField>(0.0, 0);
    case CField::KindPercent:
        return std::make_unique<CPercentField>(0.0, 0, false, FIELD_FLAGS);
    case CField::KindBool:
        return std::make_unique<CBoolField>(0, 0);
    case CField::KindDate:
        return std::make_unique<CDateField>(0, 3);
    case CField::KindDateTime:
        return std::make_unique<CDateTimeField>(0);
    }
    return nullptr;
}

// The result of serializeValue is not checked here, and the bytes written so far are returned
// either way; the tests that expect a write to fail use their own stream.
QByteArray storeValue(CField& field, unsigned int version)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer);
    field.serializeValue(ar, version);
    return bytes;
}

// Loads the bytes into the field; true when it read them all without failure.
bool loadValue(CField& field, QByteArray bytes, unsigned int version)
{
    // The buffer works on the local copy of the bytes. Bytes left unread make the load count as
    // failed even when serializeValue succeeds. If the field's result and the stream status
    // disagree, only a warning is logged.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    const bool ok = field.serializeValue(ar, version);
    if (ok != ar.ok())
        qWarning("field result and stream status disagree");
    return ok && buffer.atEnd();
}

QString longText(int length)
{
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i)
        text.append(QChar(i % 7 == 0 ? 0x00e9 : 'a' + i % 26));
    return text;
}

} // namespace

class TestFields : public QObject
{
    Q_OBJECT

private slots:
    // Version 65942 and block size 10240 are what every layout expectation below assumes.
    void initTestCase() { CStringField::setLargeSizeSerializeOption(65942, 10240); }

    void constructionPatterns()
    {
        const CStringField text(0, "", 80, FIELD_FLAGS);
        QCOMPARE(text.m_val, CString());
        QCOMPARE(text.GetMaxLength(), 80);
        QCOMPARE(text.m_flags, 65536u);
        QCOMPARE(CStringField(0, "(000)-0000000", 20, FIELD_FLAGS).m_val, CString("(000)-0000000"));

        // The two-argument CIntField takes the value first and then the id. The five-argument form
        // below takes the id first: 150 becomes m_id and -1 becomes m_val.
        const CIntField question(-1, 0);
        QCOMPARE(question.m_val, -1);
        QCOMPARE(question.m_id, 0);
        const CIntField index(0, 0, 0);
        QCOMPARE(index.m_val, 0);
        const CIntField lineQuestion(150, -1, 0, 0, FIELD_FLAGS);
        QCOMPARE(lineQuestion.m_id, 150);
        QCOMPARE(lineQuestion.m_val, -1);
        QCOMPARE(lineQuestion.m_flags, 65536u);

        const CFloatField amount(0.0, 100084);
        QCOMPARE(amount.m_val, 0.0);
        QCOMPARE(amount.m_id, 100084);
        // With true in both bool positions both flags are set; with false in both, as in the next
        // field, neither is.
        const CFloatField total(true, 0.0, 0, true, 0, 0, FIELD_FLAGS);
        QVERIFY(total.m_bTotal && total.m_bComputed);
        const CFloatField computed(false, 0.0, 1500110, false, 0, 0, FIELD_FLAGS);
        QCOMPARE(computed.m_id, 1500110);
        QVERIFY(!computed.m_bTotal && !computed.m_bComputed);

        QCOMPARE(CBoolField(0, 0).m_val, false);
        QCOMPARE(CBoolField(0, 1).m_val, true);
        const CDateField period(0, 3);
        QCOMPARE(period.m_attr, FIELD_ATTR_PERIOD);
        QVERIFY(!period.IsValid());
        QVERIFY(!period.IsPresent());
        QCOMPARE(CPercentField(0.0, 0, false, FIELD_FLAGS).m_val, 0.0);
        QVERIFY(!CDateTimeField(0).IsValid());
    }

    void startupSwitches()
    {
        QCOMPARE(DoubleLineEdit::s_defDecimals, 2);
        QCOMPARE(CFloatField::p_for_brantock, false);
        // A block size of 0 is raised to 1 rather than kept. The option is restored right after
        // because later tests depend on it.
        CStringField::setLargeSizeSerializeOption(65942, 0);
        QCOMPARE(CStringField::largeSize(), 1);
        CStringField::setLargeSizeSerializeOption(65942, 10240);
        QCOMPARE(CStringField::largeSizeVersion(), 65942u);
        QCOMPARE(CStringField::largeSize(), 10240);
    }

    void blankTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blank");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("empty") << "" << true << "";
        QTest::newRow("spaces") << "   " << true << "";
        QTest::newRow("tabs and newlines") << " \t\r\n " << true << "";
        // A no-break space on its own counts as blank and is trimmed away, while the inner run of
        // spaces in the word row is kept.
        QTest::newRow("no-break space") << QString(QChar(0x00a0)) << true << "";
        QTest::newRow("word") << "  Acme  Ltd " << false << "Acme  Ltd";
        QTest::newRow("dot") << "." << false << ".";
    }

    void blankTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, blank);
        QFETCH(QString, trimmed);
        CStringField field(0, "", 80, FIELD_FLAGS);
        field = text;
        QCOMPARE(field.IsEmptyIfRemoveBlank(), blank);
        QCOMPARE(QString(field.GetTrimedString()), trimmed);
        // The add and the lookup of the names search trim alike.
        QCOMPARE(QString(field.GetTrimedString()), text.trimmed());
    }

    // Presence from 0.009 on, and whole amounts truncated toward zero in 64 bits.
    void amountConventions_data()
    {
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("present");
        QTest::addColumn<qint64>("whole");
        QTest::newRow("zero") << 0.0 << false << qint64(0);
        QTest::newRow("0.004") << 0.004 << false << qint64(0);
        QTest::newRow("0.0089") << 0.0089 << false << qint64(0);
        QTest::newRow("0.009") << 0.009 << true << qint64(0);
        QTest::newRow("-0.009") << -0.009 << true << qint64(0);
        QTest::newRow("-0.004") << -0.004 << false << qint64(0);
        QTest::newRow("1234.99") << 1234.99 << true << qint64(1234);
        QTest::newRow("-5.7") << -5.7 << true << qint64(-5);
        QTest::newRow("beyond 32 bits") << 3000000000000.5 << true << qint64(3000000000000);
        // Amounts out of range saturate: 2^63 and 1e30 give the largest qint64, and -2^63 and
        // minus infinity give the smallest. NaN is neither present nor whole, and presence goes by
        // magnitude, so -0.009 counts while -0.004 does not.
        QTest::newRow("2^63") << 9223372036854775808.0 << true << max;
        QTest::newRow("-2^63") << -9223372036854775808.0 << true << min;
        QTest::newRow("1e30") << 1e30 << true << max;
        QTest::newRow("-infinity") << -inf << true << min;
        QTest::newRow("NaN") << std::nan("") << false << qint64(0);
    }

    void amountConventions()
    {
        QFETCH(double, amount);
        QFETCH(bool, present);
        QFETCH(qint64, whole);
        CFloatField field(0.0, 0);
        field = amount;
        QCOMPARE(field.IsPresent(), present);
        QCOMPARE(CFloatField::IsAmountPresent(amount), present);
        QCOMPARE(field.GetWholeAmount(), whole);
    }

    void datesAndQuestions()
    {
        CDateField date(0, 0);
        // setZero stores the zero date, 1899-12-30, which is valid but not present and prints as
        // empty text.
        date.setZero();
        QVERIFY(date.IsValid());
        QVERIFY(date.IsZero());
        QVERIFY(!date.IsPresent());
        QCOMPARE(date.m_val, QDate(1899, 12, 30));
        date = QDate(2024, 12, 31);
        QVERIFY(date.IsPresent());
        QVERIFY(!date.IsZero());
        QCOMPARE(date.printText(), CString("2024-12-31"));
        date.setZero();
        QCOMPARE(date.printText(), CString());

        // A question has three states: -1 is unanswered, 0 is yes and 1 is no.
        CIntField question(-1, 0);
        QVERIFY(question.IsUnanswered() && !question.IsYes() && !question.IsNo());
        question = 0;
        QVERIFY(question.IsYes() && !question.IsUnanswered());
        question = 1;
        QVERIFY(question.IsNo());
    }

    // Assigning a field copies its value only: a form's fields keep their
    // names and construction arguments whatever is assigned between them.
    void assignmentCopiesTheValueOnly()
    {
        CStringField a(0, "", 80, FIELD_FLAGS), b(7, "", 9, 0);
        a.setName("fld_A");
        b.setName("fld_B");
        b = "Acme";
        a = b;
        QCOMPARE(a.m_val, CString("Acme"));
        QCOMPARE(a.getName(), std::string("fld_A"));
        QCOMPARE(a.m_id, 0);
        QCOMPARE(a.GetMaxLength(), 80);

        CPercentField p(0.0, 0, false, FIELD_FLAGS), q(0.0, 3, true, 0);
        q = 12.5;
        p = q;
        QCOMPARE(p.m_val, 12.5);
        QCOMPARE(p.m_id, 0);
        // q was built with a true flag and id 3, yet p keeps its own false flag, its id of 0 and
        // its percent kind.
        QVERIFY(!p.m_bFlag);
        QCOMPARE(p.kind(), CField::KindPercent);

        // copyValue and sameValue keep to one kind.
        CFloatField amount(0.0, 0);
        amount.copyValue(q);
        // The amount stays at 0.0 although q holds 12.5.
        QCOMPARE(amount.m_val, 0.0);
        QVERIFY(!amount.sameValue(q));
    }

    void variantAccess_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("text") << int(CField::KindString) << QVariant("Acme") << true << QVariant("Acme");
        QTest::newRow("int") << int(CField::KindInt) << QVariant(2) << true << QVariant(2);
        QTest::newRow("int from text") << int(CField::KindInt) << QVariant("12") << true << QVariant(12);
        // A refused input returns false and leaves the kind's empty value: -1, 0.0, a null QDate
        // or a null QDateTime. For the int kind, text made of digits is accepted.
        QTest::newRow("int refuses a word") << int(CField::KindInt) << QVariant("abc") << false << QVariant(-1);
        QTest::newRow("amount") << int(CField::KindFloat) << QVariant(12.5) << true << QVariant(12.5);
        QTest::newRow("amount refuses a word") << int(CField::KindFloat) << QVariant("x") << false << QVariant(0.0);
        QTest::newRow("check") << int(CField::KindBool) << QVariant(true) << true << QVariant(true);
        QTest::newRow("date") << int(CField::KindDate) << QVariant(QDate(2024, 1, 31)) << true
                              << QVariant(QDate(2024, 1, 31));
        // A null QDate is accepted and clears the date, unlike text that is not a date.
        QTest::newRow("date cleared") << int(CField::KindDate) << QVariant(QDate()) << true << QVariant(QDate());
        QTest::newRow("date refuses a word") << int(CField::KindDate) << QVariant("soon") << false << QVariant(QDate());
        QTest::newRow("date-time") << int(CField::KindDateTime) << QVariant(QDateTime(QDate(2024, 1, 31), QTime(8, 0)))
                                   << true << QVariant(QDateTime(QDate(2024, 1, 31), QTime(8, 0)));
        QTest::newRow("date-time refuses a word")
            << int(CField::KindDateTime) << QVariant("x") << false << QVariant(QDateTime());
    }

    void variantAccess()
    {
        QFETCH(int, kind);
        QFETCH(QVariant, input);
        QFETCH(bool, accepted);
        QFETCH(QVariant, value);
        const std::unique_ptr<CField> field = makeField(kind);
        QCOMPARE(field->setVariant(input), accepted);
        QCOMPARE(field->getVariant(), value);
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<uint>("version");
        // Each row is added twice, with " current" or " old" added to its name so that row names
        // stay unique.
        for (const uint version : {CURRENT, OLD}) {
            const QByteArray v = version == CURRENT ? QByteArray(" current") : QByteArray(" old");
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::newRow((QByteArray(name) + v).constData());
            };
            row("empty text") << int(CField::KindString) << QVariant(QString()) << version;
            row("accents and astral") << int(CField::KindString) << QVariant(QString::fromUtf8("Montréal 😀 €"))
                                      << version;
            // Lengths just under, at and just over one block of 10240 units, exactly two blocks,
            // and one length between two and three blocks cover the block boundaries of the old
            // layout.
            for (const int length : {10239, 10240, 10241, 20480, 30000})
                row(qPrintable(QStringLiteral("text of %1").arg(length)))
                    << int(CField::KindString) << QVariant(longText(length)) << version;
            row("unanswered") << int(CField::KindInt) << QVariant(-1) << version;
            row("int min") << int(CField::KindInt) << QVariant(std::numeric_limits<int>::min()) << version;
            row("int max") << int(CField::KindInt) << QVariant(std::numeric_limits<int>::max()) << version;
            row("amount") << int(CField::KindFloat) << QVariant(-1234.56) << version;
            row("negative zero") << int(CField::KindFloat) << QVariant(-0.0) << version;
            row("largest amount") << int(CField::KindFloat) << QVariant(std::numeric_limits<double>::max()) << version;
            row("denormal") << int(CField::KindFloat) << QVariant(std::numeric_limits<double>::denorm_min()) << version;
            row("NaN") << int(CField::KindFloat) << QVariant(std::nan("")) << version;
            row("percentage") << int(CField::KindPercent) << QVariant(12.3456) << version;
            row("checked") << int(CField::KindBool) << QVariant(true) << version;
            row("no date") << int(CField::KindDate) << QVariant(QDate()) << version;
            row("zero date") << int(CField::KindDate) << QVariant(CDateField::zeroDate()) << version;
            row("first day of year 1") << int(CField::KindDate) << QVariant(QDate(1, 1, 1)) << version;
            row("last day of 9999") << int(CField::KindDate) << QVariant(QDate(9999, 12, 31)) << version;
            row("before Christ") << int(CField::KindDate) << QVariant(QDate(-4713, 1, 2)) << version;
            row("no date-time") << int(CField::KindDateTime) << QVariant(QDateTime()) << version;
            row("date-time") << int(CField::KindDateTime)
                             << QVariant(QDateTime(QDate(2024, 3, 1), QTime(23, 59, 59, 999))) << version;
            QDateTime timeOnly(QDate(2024, 3, 1), QTime(10, 30));
            // QDate(0, 0, 0) is not a valid date, so this row stores a date-time whose date part
            // is invalid.
            timeOnly.setDate(QDate(0, 0, 0));
            row("date-time without date") << int(CField::KindDateTime) << QVariant(timeOnly) << version;
        }
    }

    void roundTrip()
    {
        QFETCH(int, kind);
        QFETCH(QVariant, value);
        QFETCH(uint, version);
        const std::unique_ptr<CField> stored = makeField(kind);
        QVERIFY(stored->setVariant(value));
        const QByteArray bytes = storeValue(*stored, version);
        const std::unique_ptr<CField> loaded = makeField(kind);
        // Only for the check box is the stored value sure to differ from a fresh field (true
        // against false), so only there can the test show beforehand that loading has to change
        // the field.
        if (kind == CField::KindBool)
            QVERIFY(!loaded->sameValue(*stored));
        QVERIFY(loadValue(*loaded, bytes, version));
        QVERIFY(loaded->sameValue(*stored));
    }

    // The text layout is part of every stored return: pin it.
    void textLayout_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<uint>("version");
        QTest::addColumn<int>("bytes");
        QTest::newRow("empty") << 0 << CURRENT << 4;
        QTest::newRow("empty, old") << 0 << OLD << 4;
        // In the old layout each block has a 4-byte header and 2 bytes per unit. 100 units give 4
        // + 200. 10240 units fill one block, and another header follows it. 20481 units give two
        // full blocks, then a header and one unit, 40970 bytes in all.
        QTest::newRow("short, old") << 100 << OLD << 4 + 200;
        QTest::newRow("one full block, old") << 10240 << OLD << 4 + 20480 + 4;
        QTest::newRow("two blocks and a bit, old") << 20481 << OLD << 4 + 20480 + 4 + 20480 + 4 + 2;
        // The whole layout is one 4-byte header followed by 2 bytes per unit, 4 + 40962 for 20481
        // units. At version 65942 the option already applies.
        QTest::newRow("long, whole") << 20481 << CURRENT << 4 + 40962;
        QTest::newRow("at the option's version") << 20481 << 65942u << 4 + 40962;
        QTest::newRow("just before it") << 20481 << 65941u << 40974;
    }

    void textLayout()
    {
        QFETCH(int, length);
        QFETCH(uint, version);
        QFETCH(int, bytes);
        CStringField field(0, "", 80, FIELD_FLAGS);
        field = longText(length);
        const QByteArray stored = storeValue(field, version);
        QCOMPARE(stored.size(), bytes);
        // Below one block, both layouts write identical bytes.
        if (length < 10240)
            QCOMPARE(stored, storeValue(field, CURRENT));
    }

    void largeSizeOptionGovernsTheLayout()
    {
        // The block size is 5 from version 66000 on. At 65999, 12 units are split 5, 5 and 2,
        // giving 4 + 10, 4 + 10 and 4 + 4 bytes, 36 in all; at 66000 they are written whole as 4 +
        // 24.
        CStringField::setLargeSizeSerializeOption(66000, 5);
        CStringField field(0, "", 80, FIELD_FLAGS);
        field = "abcdefghijkl";
        QCOMPARE(storeValue(field, 65999).size(), 4 + 10 + 4 + 10 + 4 + 4);
        QCOMPARE(storeValue(field, 66000).size(), 4 + 24);
        CStringField loaded(0, "", 80, FIELD_FLAGS);
        QVERIFY(loadValue(loaded, storeValue(field, 65999), 65999));
        QCOMPARE(loaded.m_val, field.m_val);
        CStringField::setLargeSizeSerializeOption(65942, 10240);
    }

    // A text the reader would refuse is not written either: saving fails
    // instead of leaving a file that cannot be opened again.
    void textTooLongToReadBackIsNotStored_data()
    {
        QTest::addColumn<uint>("version");
        QTest::newRow("whole") << CURRENT;
        QTest::newRow("old blocks") << OLD;
    }

    void textTooLongToReadBackIsNotStored()
    {
        QFETCH(uint, version);
        CStringField field(0, "", 80, FIELD_FLAGS);
        // One unit over MyDataStream::MAX_TEXT_LENGTH makes the write fail and the stream report
        // it; one unit less must still round-trip.
        field = QString(int(MyDataStream::MAX_TEXT_LENGTH) + 1, QLatin1Char('a'));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        MyDataStream ar(&buffer);
        QVERIFY(!field.serializeValue(ar, version));
        QVERIFY(!ar.ok());

        field.m_val.chop(1);
        CStringField loaded(0, "", 80, FIELD_FLAGS);
        QVERIFY(loadValue(loaded, storeValue(field, version), version));
        QCOMPARE(loaded.m_val.size(), int(MyDataStream::MAX_TEXT_LENGTH));
    }

    // Values that no writer produces: refused, the field unchanged.
    void damagedValues_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<uint>("version");
        // Rows for the other kinds: a check box byte of 2, a day count beyond QDate's range, a
        // 4-byte date where more is read, a date-time whose milliseconds reach a full day or drop
        // to -2, and amounts and ints cut short of their size.
        QTest::newRow("check box 2") << int(CField::KindBool) << streamBytes(quint8(2)) << CURRENT;
        QTest::newRow("day beyond QDate")
            << int(CField::KindDate) << streamBytes(std::numeric_limits<qint64>::max()) << CURRENT;
        QTest::newRow("date cut short") << int(CField::KindDate) << streamBytes(qint32(2460000)) << CURRENT;
        QTest::newRow("a day's milliseconds")
            << int(CField::KindDateTime) << streamBytes(qint64(2460000), qint32(86400000)) << CURRENT;
        QTest::newRow("time -2") << int(CField::KindDateTime) << streamBytes(qint64(2460000), qint32(-2)) << CURRENT;
        QTest::newRow("amount cut short") << int(CField::KindFloat) << streamBytes(qint32(1)) << CURRENT;
        QTest::newRow("int cut short") << int(CField::KindInt) << streamBytes(qint16(1)) << CURRENT;
        // Rows for text headers: a length above the maximum, lengths claiming far more units than
        // follow, an old block header above the block size of 10240, a full old block with no
        // header after it, and a length of 2 units followed by only 3 bytes.
        QTest::newRow("text longer than any")
            << int(CField::KindString) << streamBytes(quint32(MyDataStream::MAX_TEXT_LENGTH + 1)) << CURRENT;
        QTest::newRow("text of 2^31 units, 1 there")
            << int(CField::KindString) << streamBytes(quint32(0x7fffffff), quint16('a')) << CURRENT;
        QTest::newRow("text of 2^32-1 units") << int(CField::KindString) << streamBytes(quint32(0xffffffff)) << CURRENT;
        QTest::newRow("old block over the size") << int(CField::KindString) << streamBytes(quint32(10241)) << OLD;
        QTest::newRow("old full block, nothing after")
            << int(CField::KindString) << streamBytes(quint32(10240)) + QByteArray(20480, 'a') << OLD;
        QTest::newRow("text cut in a unit")
            << int(CField::KindString) << streamBytes(quint32(2), quint16('a')) + "b" << CURRENT;
    }

    void damagedValues()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(uint, version);
        const std::unique_ptr<CField> field = makeField(kind);
        // The value is read before loading so the comparison shows that a refused load leaves the
        // value, not just the result, unchanged.
        const QVariant before = field->getVariant();
        QByteArray data = bytes;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        MyDataStream ar(&buffer);
        QVERIFY(!field->serializeValue(ar, version));
        QVERIFY(!ar.ok());
        QCOMPARE(field->getVariant(), before);
    }

    // A date-time field counts the settings of its value, whoever makes
    // them; a refused value, storing and loading count nothing.
    void dateTimeSetCount()
    {
        CDateTimeField field(0);
        QCOMPARE(field.m_nSetCount, 0);
        // Each accepted setting adds one, whether it comes from assignment or from setVariant; the
        // refused text below leaves the count at 2.
        field = QDateTime(QDate(2024, 5, 6), QTime(13, 5, 9));
        QCOMPARE(field.m_nSetCount, 1);
        QVERIFY(field.setVariant(QDateTime(QDate(2024, 5, 7), QTime(1, 2, 3))));
        QCOMPARE(field.m_nSetCount, 2);
        QVERIFY(!field.setVariant(QStringLiteral("no date")));
        QCOMPARE(field.m_nSetCount, 2);
        CDateTimeField other(0);
        other = field;
        // Assignment counts as one setting of other instead of copying field's count of 2.
        // copyValue adds one more, but not when the source is a bool field.
        QCOMPARE(other.m_nSetCount, 1);
        other.copyValue(field);
        QCOMPARE(other.m_nSetCount, 2);
        CBoolField check(0, 0);
        other.copyValue(check);
        QCOMPARE(other.m_nSetCount, 2);
        QVERIFY(!other.sameValue(check));
        // The copy constructor does carry the count over, 2 here.
        CDateTimeField copy(field);
        QCOMPARE(copy.m_nSetCount, 2);
        // Not part of the value.
        QVERIFY(copy.sameValue(other));
        field.m_nSetCount = std::numeric_limits<qint32>::max();
        // Assigning a null date-time sets the count to 0, here from the largest qint32, instead of
        // adding one.
        field = QDateTime();
        QCOMPARE(field.m_nSetCount, 0);
    }
};

QTEST_APPLESS_MAIN(TestFields)
#include "tst_fields.moc"
