#include "CT1AppConfig.h"
#include "FormArtifacts.h"
#include "FormEntry.h"
#include "FormFactory.h"
#include "FormFieldCheck.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "LocalFormsInfo.h"
#include "MyDataStream.h"
#include "RecordingMessageSink.h"
#include "ReturnFileWriter.h"
#include "ReturnTestData.h"
#include "StreamBytes.h"
#include "TestSupport.h"

#include "t106/TaxData_T106Slip.h"
#include "t106/TaxData_T106Summary.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>
#include <memory>
#include <vector>

using namespace returntest;

namespace {

const int kSummary = FORM_T106_SUMMARY;
const int kSlip = FORM_T106_SLIP;
const QString kNote = QStringLiteral("Call the client before filing – note é");

QString fixturePath(const QString& name)
{
    return testsupport::sourcePath(QStringLiteral("tests/data/returnfiles/") + name);
}

QByteArray readFixture(const QString& name)
{
    QFile file(fixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// A T106 return of a summary and two slips with every field filled; the
// fixtures hold it in each frame generation.
struct T106Sample
{
    std::unique_ptr<CTaxData_Form> summary{createForm(kSummary)};
    std::unique_ptr<CTaxData_Form> slip1{createForm(kSlip)};
    std::unique_ptr<CTaxData_Form> slip2{createForm(kSlip)};

    T106Sample()
    {
        testsupport::fillFormFields(*summary, 1);
        testsupport::fillFormFields(*slip1, 2);
        testsupport::fillFormFields(*slip2, 3);
    }

    std::vector<CTaxData_Form*> forms() const { return {summary.get(), slip1.get(), slip2.get()}; }

    ReturnFile file(quint32 version) const
    {
        ReturnFile file;
        file.version = version;
        file.note = kNote;
        file.nextInstanceId = 4;
        file.mainFormType = kSummary;
        file.entries = {
            {kSummary, 1, 0, summary.get(), {}}, {kSlip, 2, 7, slip1.get(), {}}, {kSlip, 3, 0, slip2.get(), {}}};
        return file;
    }
};

// A small filled return of each form family but the T106 (the samples
// above): the main form as a new return of that family starts it, for the
// taxpayer the family is for, every field of every form filled. By fixture
// name: the main form (a key of mainFormStarters) and the taxpayer type.
struct FamilySample
{
    const char* name;
    const char* form;
    int entityType;
};

const FamilySample kFamilySamples[] = {
    {"t1135_trust.qlt", "T1135", EntityEntry::ENTITY_TRUST},
    {"t1013.qlt", "T1013", EntityEntry::ENTITY_CORP},
    {"t1134_corporation.qlt", "T1134", EntityEntry::ENTITY_CORP},
    {"t2200.qlt", "T2200", EntityEntry::ENTITY_PERSON},
    {"rc59.qlt", "RC59", EntityEntry::ENTITY_CORP},
    {"rc59x.qlt", "RC59X", EntityEntry::ENTITY_CORP},
    {"t1044.qlt", "T1044", EntityEntry::ENTITY_CORP},
    {"t3010.qlt", "T3010", EntityEntry::ENTITY_CORP},
    {"nr5.qlt", "NR5", EntityEntry::ENTITY_PERSON},
    {"sch89.qlt", "Sch89", EntityEntry::ENTITY_CORP},
    {"t2054.qlt", "T2054", EntityEntry::ENTITY_CORP},
    {"uht2900.qlt", "UHT2900", EntityEntry::ENTITY_PERSON},
};

const FamilySample* familySample(const QString& name)
{
    for (const FamilySample& sample : kFamilySamples) {
        if (name == QLatin1String(sample.name))
            return &sample;
    }
    return nullptr;
}

// The family's return, filled; the caller owns it.
IndividualTaxData* filledFamilyReturn(const FamilySample& sample)
{
    IndividualTaxData* doc = startedReturn(QLatin1String(sample.form), sample.entityType);
    int seed = 1;
    for (const FormEntry* entry : doc->getForms())
        testsupport::fillFormFields(*entry->form, seed++);
    return doc;
}

// The return as the tests' writer writes it in the current frame.
ReturnFile familyFile(const IndividualTaxData& doc)
{
    ReturnFile file;
    file.note = kNote;
    file.nextInstanceId = doc.getNextInstanceId();
    file.mainFormType = doc.getMainFormType();
    for (const FormEntry* entry : doc.getForms())
        file.entries.append({entry->formType, entry->instanceId, entry->extra, entry->form, {}});
    return file;
}

// Each fixture and how the tests' writer makes it.
QByteArray fixtureBytes(const QString& name)
{
    if (const FamilySample* family = familySample(name)) {
        const std::unique_ptr<IndividualTaxData> doc(filledFamilyReturn(*family));
        return familyFile(*doc).bytes();
    }
    const T106Sample sample;
    if (name == "t106_v65800.qlt")
        return sample.file(65800).bytes();
    if (name == "t106_v65900.qlt")
        return sample.file(65900).bytes();
    if (name == "t106_v66000.qlt")
        return sample.file(66000).bytes();
    if (name == "t106_v66098.qlt")
        return sample.file(66098).bytes();
    if (name == "t106_type179.qlt") {
        ReturnFile file = sample.file(66098);
        file.entries.insert(1, {179, 9, 0, nullptr, testsupport::storeForm(*sample.slip1)});
        return file.bytes();
    }
    ReturnFile empty;
    empty.mainFormType = kSummary;
    if (name == "v65536_noentries.qlt") {
        empty.version = 65536;
        return empty.bytes();
    }
    if (name == "v65535.qlt") {
        empty.version = 65535;
        return empty.bytes();
    }
    if (name == "v131072.qlt") {
        empty.version = 131072;
        return empty.bytes();
    }
    return QByteArray();
}

QStringList fixtureNames()
{
    QStringList names = {"t106_v65800.qlt",  "t106_v65900.qlt",      "t106_v66000.qlt", "t106_v66098.qlt",
                         "t106_type179.qlt", "v65536_noentries.qlt", "v65535.qlt",      "v131072.qlt"};
    for (const FamilySample& sample : kFamilySamples)
        names << QLatin1String(sample.name);
    return names;
}

const QStringList kFixtures = fixtureNames();

// Reads the bytes into the return with Serialize; the result.
int readInto(IndividualTaxData& doc, const QByteArray& bytes)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    return doc.Serialize(ar);
}

// The return written with Serialize; result receives its result.
QByteArray written(IndividualTaxData& doc, int* result = nullptr)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer);
    const int r = doc.Serialize(ar);
    if (result)
        *result = r;
    return bytes;
}

// Every field of every form gets a value, each form other values.
void fillEveryForm(const IndividualTaxData& doc)
{
    int seed = 1;
    for (const FormEntry* entry : doc.getForms())
        testsupport::fillFormFields(*entry->form, seed++);
}

QList<int> extras(const IndividualTaxData& doc)
{
    QList<int> list;
    for (const FormEntry* entry : doc.getForms())
        list << entry->extra;
    return list;
}

// Fails the running test when a form of the return differs from the
// expected form at the same position.
void compareForms(const IndividualTaxData& doc, const std::vector<CTaxData_Form*>& expected)
{
    QCOMPARE(doc.getForms().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        QVERIFY2(!(*doc.getForms()[i]->form != *expected[i]), qPrintable(QStringLiteral("form %1").arg(i)));
    }
}

// A device that takes a limited number of bytes and then refuses.
class LimitedDevice : public QIODevice
{
public:
    explicit LimitedDevice(qint64 room)
        : m_room(room)
    {
        open(QIODevice::WriteOnly);
    }
    QByteArray data;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* bytes, qint64 size) override
    {
        if (size > m_room - data.size())
            return -1;
        data.append(bytes, int(size));
        return size;
    }

private:
    qint64 m_room;
};

// Keeps the log of a test that reads thousands of files readable.
void dropInformation(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtInfoMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

} // namespace

// Return files: the frame both ways, its version gates, refused and damaged
// files, opening a file, and the print XML of the main form.
class TestReturnFile : public QObject
{
    Q_OBJECT

private slots:
    // The committed fixtures are what the tests' writer makes; with
    // QUILLET_WRITE_FIXTURES set the writer makes them anew.
    void fixturesAreTheWritersOwn_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : kFixtures)
            QTest::newRow(qPrintable(name)) << name;
    }

    void fixturesAreTheWritersOwn()
    {
        QFETCH(QString, name);
        const QByteArray bytes = fixtureBytes(name);
        QVERIFY(!bytes.isEmpty());
        if (qEnvironmentVariableIsSet("QUILLET_WRITE_FIXTURES")) {
            QDir().mkpath(fixturePath(QString()));
            QVERIFY(writeFile(fixturePath(name), bytes));
        }
        QCOMPARE(readFixture(name), bytes);
    }

    // The filled return of each family reads back as it was written: its
    // entries, ids and every field of every form.
    void everyFamilyReadsBack_data()
    {
        QTest::addColumn<QString>("name");
        for (const FamilySample& sample : kFamilySamples)
            QTest::newRow(sample.form) << QString::fromLatin1(sample.name);
    }

    void everyFamilyReadsBack()
    {
        QFETCH(QString, name);
        const std::unique_ptr<IndividualTaxData> expected(filledFamilyReturn(*familySample(name)));
        QVERIFY(expected->getForms().size() > 0);
        RecordingMessageSink sink;
        IndividualTaxData doc(nullptr, 0);
        QTest::ignoreMessage(QtInfoMsg,
                             qPrintable(QStringLiteral("mainFormType - [%1]\n").arg(expected->getMainFormType())));
        QCOMPARE(readInto(doc, readFixture(name)), int(IndividualTaxData::FILE_VERSION));
        QCOMPARE(doc.getMainFormType(), expected->getMainFormType());
        QCOMPARE(entryTypes(doc), entryTypes(*expected));
        QCOMPARE(instanceIds(doc), instanceIds(*expected));
        QCOMPARE(doc.getNextInstanceId(), expected->getNextInstanceId());
        std::vector<CTaxData_Form*> forms;
        for (const FormEntry* entry : expected->getForms())
            forms.push_back(entry->form);
        compareForms(doc, forms);
        QCOMPARE(sink.count(), 0);
    }

    // One file of each frame generation: without instance ids and extras
    // (65855 and below), with them, with whole texts (65942 on), with the
    // note (66034 on).
    void readsEveryFrameGeneration_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("version");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QList<int>>("extras");
        QTest::addColumn<int>("nextInstanceId");
        QTest::addColumn<QString>("note");
        QTest::newRow("65800: ids from the counter, no note")
            << "t106_v65800.qlt" << 65800 << QList<int>{4, 5, 6} << QList<int>{0, 0, 0} << 7 << QString();
        QTest::newRow("65900: stored ids, no note")
            << "t106_v65900.qlt" << 65900 << QList<int>{1, 2, 3} << QList<int>{0, 7, 0} << 4 << QString();
        QTest::newRow("66000: whole texts, no note")
            << "t106_v66000.qlt" << 66000 << QList<int>{1, 2, 3} << QList<int>{0, 7, 0} << 4 << QString();
        QTest::newRow("66098: the current frame")
            << "t106_v66098.qlt" << 66098 << QList<int>{1, 2, 3} << QList<int>{0, 7, 0} << 4 << kNote;
    }

    void readsEveryFrameGeneration()
    {
        QFETCH(QString, name);
        QFETCH(int, version);
        QFETCH(QList<int>, ids);
        QFETCH(QList<int>, extras);
        QFETCH(int, nextInstanceId);
        QFETCH(QString, note);
        RecordingMessageSink sink;
        const T106Sample sample;
        IndividualTaxData doc(nullptr, 0);
        QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("mainFormType - [%1]\n").arg(FORM_T106_SUMMARY)));
        QCOMPARE(readInto(doc, readFixture(name)), version);
        QCOMPARE(doc.getFileVersion(), quint32(version));
        QCOMPARE(doc.getMainFormType(), kSummary);
        QCOMPARE(entryTypes(doc), (QList<int>{kSummary, kSlip, kSlip}));
        QCOMPARE(instanceIds(doc), ids);
        QCOMPARE(::extras(doc), extras);
        QCOMPARE(doc.getNextInstanceId(), nextInstanceId);
        QCOMPARE(QString(doc.getNote()), note);
        compareForms(doc, sample.forms());
        QCOMPARE(sink.count(), 0);
    }

    // The edges of the version gates, written by the tests' writer.
    void versionGates_data()
    {
        QTest::addColumn<quint32>("version");
        QTest::addColumn<bool>("storedIds");
        QTest::addColumn<bool>("keepsNote");
        QTest::newRow("65536, the oldest") << 65536u << false << false;
        QTest::newRow("65855") << 65855u << false << false;
        QTest::newRow("65856") << 65856u << true << false;
        QTest::newRow("65941, texts in blocks") << 65941u << true << false;
        QTest::newRow("65942, whole texts") << 65942u << true << false;
        QTest::newRow("66033") << 66033u << true << false;
        QTest::newRow("66034") << 66034u << true << true;
        QTest::newRow("131071, the newest") << 131071u << true << true;
    }

    void versionGates()
    {
        QFETCH(quint32, version);
        QFETCH(bool, storedIds);
        QFETCH(bool, keepsNote);
        const T106Sample sample;
        ReturnFile file = sample.file(version);
        file.nextInstanceId = 20;
        IndividualTaxData doc(nullptr, 0);
        QCOMPARE(readInto(doc, file.bytes()), int(version));
        QCOMPARE(instanceIds(doc), (storedIds ? QList<int>{1, 2, 3} : QList<int>{20, 21, 22}));
        QCOMPARE(::extras(doc), (storedIds ? QList<int>{0, 7, 0} : QList<int>{0, 0, 0}));
        QCOMPARE(doc.getNextInstanceId(), storedIds ? 20 : 23);
        QCOMPARE(QString(doc.getNote()), keepsNote ? kNote : QString());
        compareForms(doc, sample.forms());
    }

    void refusedVersions_data()
    {
        QTest::addColumn<quint32>("version");
        QTest::newRow("65535") << 65535u;
        QTest::newRow("131072") << 131072u;
        QTest::newRow("0") << 0u;
        QTest::newRow("all bits set") << 0xFFFFFFFFu;
    }

    // No box here (the caller that opens the file tells the user); the
    // version and year read stay, nothing else is read.
    void refusedVersions()
    {
        QFETCH(quint32, version);
        RecordingMessageSink sink;
        const T106Sample sample;
        ReturnFile file = sample.file(version);
        file.year = 2019;
        IndividualTaxData doc(nullptr, 0);
        QCOMPARE(readInto(doc, file.bytes()), int(IndividualTaxData::FILE_NOT_RETURN_FILE));
        QCOMPARE(doc.getFileVersion(), version);
        QCOMPARE(doc.getMainFormType(), 0);
        QVERIFY(doc.getForms().empty());
        QCOMPARE(sink.count(), 0);
    }

    void refusedVersionFilesDoNotOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("65535") << "v65535.qlt";
        QTest::newRow("131072") << "v131072.qlt";
    }

    void refusedVersionFilesDoNotOpen()
    {
        QFETCH(QString, name);
        RecordingMessageSink sink;
        int err = -5;
        QString reason;
        QVERIFY(!IndividualTaxData::loadReturn(0, nullptr, fixturePath(name), &err, &reason));
        QCOMPARE(err, 0);
        QCOMPARE(reason, QStringLiteral("it is not a return file of this program, or one of a version it cannot read"));
        QCOMPARE(sink.count(), 0);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void entryCountZeroOrLess_data()
    {
        QTest::addColumn<qint32>("count");
        QTest::newRow("0") << 0;
        QTest::newRow("-1") << -1;
        QTest::newRow("smallest") << qint32(INT_MIN);
    }

    // No entries follow; the return opens without forms.
    void entryCountZeroOrLess()
    {
        QFETCH(qint32, count);
        ReturnFile file;
        file.version = 65536;
        file.mainFormType = kSummary;
        file.count = count;
        file.nextInstanceId = 12;
        IndividualTaxData doc(nullptr, 0);
        QCOMPARE(readInto(doc, file.bytes()), 65536);
        QVERIFY(doc.getForms().empty());
        QCOMPARE(doc.getMainFormType(), kSummary);
        QCOMPARE(doc.getNextInstanceId(), 12);
    }

    void fileWithoutEntriesOpens()
    {
        RecordingMessageSink sink;
        int err = -5;
        std::unique_ptr<IndividualTaxData> doc(
            IndividualTaxData::loadReturn(0, nullptr, fixturePath("v65536_noentries.qlt"), &err));
        QVERIFY(doc);
        QCOMPARE(err, 0);
        QVERIFY(doc->getForms().empty());
        QCOMPARE(doc->getMainFormType(), kSummary);
        QCOMPARE(doc->getFileVersion(), 65536u);
        QCOMPARE(sink.count(), 0);
    }

    // The entries before the unknown one stay, fully read; the file does
    // not open, whatever follows.
    void unknownFormType()
    {
        const T106Sample sample;
        IndividualTaxData doc(nullptr, 0);
        QCOMPARE(readInto(doc, readFixture("t106_type179.qlt")), int(IndividualTaxData::FILE_UNKNOWN_FORM));
        QCOMPARE(entryTypes(doc), QList<int>{kSummary});
        compareForms(doc, {sample.summary.get()});

        ReturnFile first;
        first.mainFormType = kSummary;
        first.entries = {{179, 1, 0, nullptr, QByteArray("anything at all")}};
        IndividualTaxData other(nullptr, 0);
        QCOMPARE(readInto(other, first.bytes()), int(IndividualTaxData::FILE_UNKNOWN_FORM));
        QVERIFY(other.getForms().empty());

        int err = -5;
        QVERIFY(!IndividualTaxData::loadReturn(0, nullptr, fixturePath("t106_type179.qlt"), &err));
        QCOMPARE(err, 0);
    }

    // Whatever the length the file is cut to, it is refused as damaged, and
    // never with the box of a foreign file.
    void truncatedFilesAreRefused()
    {
        RecordingMessageSink sink;
        const QByteArray whole = readFixture("t106_v66098.qlt");
        QVERIFY(whole.size() > 100);
        const QtMessageHandler previous = qInstallMessageHandler(dropInformation);
        for (int length = 0; length < whole.size(); ++length) {
            IndividualTaxData doc(nullptr, 0);
            const int result = readInto(doc, whole.left(length));
            if (result != IndividualTaxData::FILE_DAMAGED) {
                qInstallMessageHandler(previous);
                QFAIL(qPrintable(QStringLiteral("cut at %1: %2").arg(length).arg(result)));
            }
        }
        qInstallMessageHandler(previous);
        QCOMPARE(sink.count(), 0);

        QTemporaryDir dir;
        const QString path = dir.filePath("cut.qlt");
        QVERIFY(writeFile(path, whole.left(whole.size() - 10)));
        int err = -5;
        QVERIFY(!IndividualTaxData::loadReturn(0, nullptr, path, &err));
        QCOMPARE(err, 0);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const T106Sample sample;
        const QByteArray slipBody = testsupport::storeForm(*sample.slip1);

        ReturnFile file = sample.file(66098);
        file.count = 0x7FFFFFFF;
        QTest::newRow("absurd entry count") << file.bytes();
        file.count = 4;
        QTest::newRow("one entry more than the file holds") << file.bytes();

        file = sample.file(66098);
        file.rawReservedArea = testsupport::streamBytes(quint32(0x7FFFFFFF));
        QTest::newRow("absurd reserved slot count") << file.bytes();
        file.rawReservedArea = testsupport::streamBytes(quint32(1), qint32(1), quint32(0xFFFFFFFF));
        QTest::newRow("absurd note length") << file.bytes();

        file = sample.file(66098);
        file.entries[1].form = nullptr;
        file.entries[1].rawBody = testsupport::storeForm(*sample.summary);
        QTest::newRow("a summary's body under a slip entry") << file.bytes();
        file.entries[1].rawBody = slipBody.left(slipBody.size() / 2);
        QTest::newRow("a body cut short, the next entry after it") << file.bytes();
        file.entries[1].rawBody = slipBody;
        file.entries[1].rawBody.replace(4, 4, testsupport::streamBytes(quint32(155)));
        QTest::newRow("a body with one field less") << file.bytes();
        // The first field of a summary body is text: its length follows the kind.
        const QByteArray summaryBody = testsupport::storeForm(*sample.summary);
        QCOMPARE(int(summaryBody.at(8)), int(CField::KindString));
        file = sample.file(66098);
        file.entries[0].form = nullptr;
        file.entries[0].rawBody = summaryBody;
        file.entries[0].rawBody.replace(9, 4, testsupport::streamBytes(quint32(0xFFFFFFF0)));
        QTest::newRow("absurd text length in a body") << file.bytes();
    }

    void damagedFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        RecordingMessageSink sink;
        IndividualTaxData doc(nullptr, 0);
        QCOMPARE(readInto(doc, bytes), int(IndividualTaxData::FILE_DAMAGED));

        QTemporaryDir dir;
        const QString path = dir.filePath("damaged.qlt");
        QVERIFY(writeFile(path, bytes));
        int err = -5;
        QVERIFY(!IndividualTaxData::loadReturn(0, nullptr, path, &err));
        QCOMPARE(err, 0);
        QCOMPARE(sink.count(), 0);
    }

    // Version, year, 5959, the reserved area with the note and the marker,
    // the counter, the main type, the count, and per entry type, instance id
    // and extra before the form body: byte for byte what the tests' writer
    // makes of the same return.
    void writtenFrame()
    {
        auto corp = taxpayer(EntityEntry::ENTITY_CORP);
        IndividualTaxData doc(corp.get(), 0);
        doc.startNewT106();
        doc.addForm(kSlip, 0, true, 5);
        QCOMPARE(doc.getForms().size(), size_t(3));
        fillEveryForm(doc);

        int result = 0;
        const QByteArray bytes = written(doc, &result);
        QCOMPARE(result, 66098);
        QVERIFY(bytes.startsWith(testsupport::streamBytes(qint32(66098), qint32(2024), qint32(5959))));

        ReturnFile expected;
        expected.nextInstanceId = doc.getNextInstanceId();
        expected.mainFormType = kSummary;
        for (const FormEntry* entry : doc.getForms())
            expected.entries.append({entry->formType, entry->instanceId, entry->extra, entry->form, {}});
        QCOMPARE(expected.entries.at(2).extra, 5);
        QCOMPARE(bytes, expected.bytes());
    }

    // A current file read and written again is the same file, note included.
    void currentFileWrittenAgainIsTheSame()
    {
        const QByteArray original = readFixture("t106_v66098.qlt");
        IndividualTaxData doc(nullptr, 0);
        QCOMPARE(readInto(doc, original), 66098);
        QCOMPARE(written(doc), original);
    }

    // A file of an old frame is written in the current one; reading it back
    // gives the same forms, instance ids and extras.
    void saveAfterReadingAnOldVersion()
    {
        IndividualTaxData old(nullptr, 0);
        QCOMPARE(readInto(old, readFixture("t106_v65800.qlt")), 65800);
        int result = 0;
        const QByteArray bytes = written(old, &result);
        QCOMPARE(result, 66098);
        QCOMPARE(old.getFileVersion(), 66098u);
        QVERIFY(bytes.startsWith(testsupport::streamBytes(qint32(66098), qint32(2024))));

        IndividualTaxData again(nullptr, 0);
        QCOMPARE(readInto(again, bytes), 66098);
        QCOMPARE(entryTypes(again), entryTypes(old));
        QCOMPARE(instanceIds(again), (QList<int>{4, 5, 6}));
        QCOMPARE(::extras(again), (QList<int>{0, 0, 0}));
        QCOMPARE(again.getNextInstanceId(), 7);
        QVERIFY(!(again != old));
        compareForms(again, T106Sample().forms());
    }

    void roundTripOfEveryMainFormType_data()
    {
        QTest::addColumn<QString>("starter");
        QTest::addColumn<int>("entityType");
        const int corp = EntityEntry::ENTITY_CORP;
        for (const QString& name : mainFormStarters().keys())
            QTest::newRow(qPrintable(name)) << name << (name == "T1135" ? int(EntityEntry::ENTITY_TRUST) : corp);
    }

    // Every field of every form survives a write and a read.
    void roundTripOfEveryMainFormType()
    {
        QFETCH(QString, starter);
        QFETCH(int, entityType);
        auto who = taxpayer(entityType);
        IndividualTaxData doc(who.get(), 3);
        (doc.*mainFormStarters().value(starter))();
        QVERIFY(!doc.getForms().empty());
        if (doc.getMainFormType() == kSummary)
            doc.addForm(kSlip, 0, true, 2);
        if (doc.getMainFormType() == FORM_T1134) {
            // Two supplements, each with values of its own.
            doc.addForm(FORM_T1134_SUPP, 0, true, 2);
            doc.addForm(FORM_T1134_SUPP, 0, true, 2);
        }
        fillEveryForm(doc);

        int result = 0;
        const QByteArray bytes = written(doc, &result);
        QCOMPARE(result, 66098);
        IndividualTaxData copy(nullptr, 0);
        QCOMPARE(readInto(copy, bytes), 66098);
        QVERIFY(!(copy != doc));
        QCOMPARE(entryTypes(copy), entryTypes(doc));
        QCOMPARE(instanceIds(copy), instanceIds(doc));
        QCOMPARE(::extras(copy), ::extras(doc));
        QCOMPARE(copy.getMainFormType(), doc.getMainFormType());
        QCOMPARE(copy.getNextInstanceId(), doc.getNextInstanceId());
        std::vector<CTaxData_Form*> forms;
        for (const FormEntry* entry : doc.getForms())
            forms.push_back(entry->form);
        compareForms(copy, forms);
    }

    // The return opened from a file is recalculated and belongs to the
    // taxpayer and row given; the wait cursor is gone afterwards.
    void loadReturnOpensAndRecalculates()
    {
        auto corp = taxpayer(EntityEntry::ENTITY_CORP);
        int err = -5;
        std::unique_ptr<IndividualTaxData> doc(
            IndividualTaxData::loadReturn(42, corp.get(), fixturePath("t106_v66098.qlt"), &err));
        QVERIFY(doc);
        QCOMPARE(err, 0);
        QCOMPARE(doc->getRecordId(), 42);
        QVERIFY(doc->getEntity() && doc->getEntity() != corp.get());
        QCOMPARE(QString(doc->getEntity()->getGovID()), QStringLiteral("123456789"));
        auto* summary = dynamic_cast<TaxData_T106Summary*>(doc->mainFormData());
        QVERIFY(summary);
        QCOMPARE(double(summary->fld_NumOfT106Slips), 2.0);
        QCOMPARE(QString(summary->fld_BN1), QStringLiteral("123456789"));
        QCOMPARE(double(formAt<TaxData_T106Slip>(*doc, 2)->fld_indexSlip), 2.0);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void loadReturnOfAMissingFile()
    {
        int err = -5;
        QVERIFY(!IndividualTaxData::loadReturn(0, nullptr, QDir(testsupport::testHome()).filePath("none.qlt"), &err));
        QCOMPARE(err, 0);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Each entry's id is looked up once, not against every form read before
    // it: 200,000 entries with falling ids load, ids kept, and four times the
    // entries cost about four times the CPU time, not sixteen. The bound is on
    // a ratio of CPU times, which a loaded machine stretches alike; how fast
    // loading is belongs to bench_returnfile.
    void manyEntriesWithFallingIdsLoadInLinearTime()
    {
        std::unique_ptr<CTaxData_Form> form(createForm(FORM_T2200));
        QVERIFY(form);
        const QByteArray body = testsupport::storeForm(*form);
        const auto fileOf = [&body](int count) {
            ReturnFile file;
            file.mainFormType = FORM_T2200;
            file.nextInstanceId = count + 1;
            file.entries.reserve(count);
            for (int id = count; id >= 1; --id)
                file.entries.append({FORM_T2200, id, 0, nullptr, body});
            return file.bytes();
        };
        const auto cpuSecondsToRead = [](IndividualTaxData& doc, const QByteArray& bytes, int* result) {
            const std::clock_t start = std::clock();
            *result = readInto(doc, bytes);
            return double(std::clock() - start) / CLOCKS_PER_SEC;
        };

        const int count = 200000;
        int result = 0;
        IndividualTaxData smaller(nullptr, 0);
        const double smallerSeconds = cpuSecondsToRead(smaller, fileOf(count / 4), &result);
        QCOMPARE(result, 66098);
        QCOMPARE(smaller.countForms(FORM_T2200), count / 4);

        IndividualTaxData doc(nullptr, 0);
        const double seconds = cpuSecondsToRead(doc, fileOf(count), &result);
        QCOMPARE(result, 66098);
        // Linear reading gives about 4, a search through the forms read so far
        // about 16; 10 leaves room for noise on either side.
        QVERIFY2(seconds < 10 * qMax(smallerSeconds, 0.01),
                 qPrintable(QStringLiteral("%1 s for %2 entries, %3 s for %4")
                                .arg(seconds)
                                .arg(count)
                                .arg(smallerSeconds)
                                .arg(count / 4)));
        QCOMPARE(doc.countForms(FORM_T2200), count);
        QCOMPARE(doc.getForms().front()->instanceId, count);
        QCOMPARE(doc.getForms().back()->instanceId, 1);
        // A form added now still gets an id no form of its type holds.
        QCOMPARE(doc.addForm(FORM_T2200, count, true, 0)->instanceId, count + 1);
        doc.removeForm(doc.getForms().front()->form, true);
        QCOMPARE(doc.addForm(FORM_T2200, count, true, 0)->instanceId, count);
    }

    // Saved to a path, a return replaces the file there only once all of it
    // is written; a save that fails leaves the old file and says why.
    void saveReturnFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("return.qlt");
        QVERIFY(writeFile(path, "the file before"));
        IndividualTaxData doc(nullptr, 0);
        QCOMPARE(readInto(doc, readFixture("t106_v66098.qlt")), 66098);

        QString reason;
        QCOMPARE(doc.saveReturnFile(dir.filePath("no such folder/return.qlt"), &reason),
                 int(IndividualTaxData::FILE_WRITE_FAILED));
        QVERIFY(!reason.isEmpty());
        QVERIFY(!QFileInfo::exists(dir.filePath("no such folder")));

        // A text longer than the reader takes fails the write part-way.
        auto* summary = static_cast<TaxData_T106Summary*>(doc.findForm(kSummary, 0));
        QVERIFY(summary);
        const CString name = summary->fld_CorpName.m_val;
        summary->fld_CorpName.m_val = CString(QString(int(MyDataStream::MAX_TEXT_LENGTH) + 1, QLatin1Char('x')));
        reason.clear();
        QCOMPARE(doc.saveReturnFile(path, &reason), int(IndividualTaxData::FILE_WRITE_FAILED));
        QVERIFY(!reason.isEmpty());
        QCOMPARE(readFile(path), QByteArray("the file before"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"return.qlt"});

        summary->fld_CorpName.m_val = name;
        QCOMPARE(doc.saveReturnFile(path), int(IndividualTaxData::FILE_SAVED));
        QCOMPARE(readFile(path), readFixture("t106_v66098.qlt"));
    }

    // The print XML goes to its file the same way.
    void saveMainFormXml()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("print.xml");
        IndividualTaxData doc(nullptr, 0);
        QCOMPARE(readInto(doc, readFixture("t106_v66098.qlt")), 66098);
        QCOMPARE(doc.saveMainFormXml(path), int(IndividualTaxData::FILE_SAVED));
        QByteArray xml;
        QBuffer out(&xml);
        out.open(QIODevice::WriteOnly);
        MyDataStream ar(&out);
        QCOMPARE(doc.writeMainFormXml(ar), 0);
        QCOMPARE(readFile(path), xml);

        // Two main forms: the code of the refusal, the file untouched.
        IndividualTaxData twice(nullptr, 0);
        twice.setMainFormType(kSummary);
        twice.addForm(kSummary, 0, true, 0);
        twice.addForm(kSummary, 0, true, 0);
        QString reason;
        QCOMPARE(twice.saveMainFormXml(path, &reason), 99);
        QVERIFY(!reason.isEmpty());
        QCOMPARE(readFile(path), xml);
    }

    // A device that stops taking bytes anywhere makes the write fail, so the
    // caller does not commit a partial file.
    void writeToAFullDevice()
    {
        IndividualTaxData doc(nullptr, 0);
        const QByteArray whole = readFixture("t106_v66098.qlt");
        QCOMPARE(readInto(doc, whole), 66098);
        for (qint64 room : {qint64(0), qint64(6), qint64(40), qint64(whole.size() / 2), qint64(whole.size() - 1)}) {
            LimitedDevice device(room);
            MyDataStream ar(&device, true);
            QCOMPARE(doc.Serialize(ar), int(IndividualTaxData::FILE_WRITE_FAILED));
        }
        LimitedDevice device(whole.size());
        MyDataStream ar(&device, true);
        QCOMPARE(doc.Serialize(ar), 66098);
        QCOMPARE(device.data, whole);
    }

    void writeMainFormXml()
    {
        IndividualTaxData doc(nullptr, 0);
        QCOMPARE(readInto(doc, readFixture("t106_v66098.qlt")), 66098);

        QByteArray none;
        QBuffer in(&none);
        in.open(QIODevice::ReadOnly);
        MyDataStream loading(&in);
        QCOMPARE(doc.writeMainFormXml(loading), 0);
        QCOMPARE(in.pos(), qint64(0));

        QByteArray xml;
        QBuffer out(&xml);
        out.open(QIODevice::WriteOnly);
        MyDataStream storing(&out);
        QCOMPARE(doc.writeMainFormXml(storing), 0);
        QVERIFY(xml.contains(
            QStringLiteral("<form name=\"T106Summary\" type=\"%1\" instance=\"1\">").arg(FORM_T106_SUMMARY).toUtf8()));
        QVERIFY(xml.contains("<field name=\"fld_CorpName\">"));
        QVERIFY(xml.endsWith("</form>\n"));
        QCOMPARE(doc.getForms().size(), size_t(3));

        LimitedDevice full(10);
        MyDataStream refusing(&full, true);
        QCOMPARE(doc.writeMainFormXml(refusing), int(IndividualTaxData::FILE_WRITE_FAILED));
    }

    void writeMainFormXmlMakesAMissingMainForm()
    {
        IndividualTaxData doc(nullptr, 0);
        doc.setMainFormType(FORM_T2200);
        QByteArray xml;
        QBuffer out(&xml);
        out.open(QIODevice::WriteOnly);
        MyDataStream ar(&out);
        QCOMPARE(doc.writeMainFormXml(ar), 0);
        QCOMPARE(entryTypes(doc), QList<int>{FORM_T2200});
        // A form without a row in the forms table goes out under "NoName".
        QVERIFY(
            xml.contains(QStringLiteral("<form name=\"NoName\" type=\"%1\" instance=\"1\">").arg(FORM_T2200).toUtf8()));
    }

    void writeMainFormXmlWithTwoMainForms()
    {
        IndividualTaxData doc(nullptr, 0);
        doc.setMainFormType(kSummary);
        doc.addForm(kSummary, 0, true, 0);
        doc.addForm(kSummary, 0, true, 0);
        QByteArray xml;
        QBuffer out(&xml);
        out.open(QIODevice::WriteOnly);
        MyDataStream ar(&out);
        QCOMPARE(doc.writeMainFormXml(ar), 99);
        QVERIFY(xml.isEmpty());
        QCOMPARE(doc.getForms().size(), size_t(2));
    }

    void formArtifacts()
    {
        QTemporaryDir dir;
        CT1AppConfig config;
        config.XMLPATH = dir.filePath("xml");
        config.GFORM_XMLPATH = dir.filePath("gform");
        for (const char* sub : {"java", "xml", "gform"})
            QVERIFY(QDir(dir.path()).mkdir(sub));

        generateFormArtifacts(config);
        QVERIFY(QDir(dir.filePath("xml")).isEmpty());

        config.JAVAPROJPATH = dir.filePath("java");
        QStringList names;
        for (const LocalFormInfo* row = Local_Forms_Info; row->nFormType != 0; ++row) {
            names << QString::fromUtf8(Global_Forms_Info[row->nFormType].szDevName1);
            QTest::ignoreMessage(QtInfoMsg, Global_Forms_Info[row->nFormType].szLongName);
        }
        QCOMPARE(names.size(), 12);
        generateFormArtifacts(config);
        auto sorted = [](QStringList list) {
            list.sort();
            return list;
        };
        QStringList java, xml;
        for (const QString& name : names) {
            java << name + ".java";
            xml << name + ".xml";
        }
        QCOMPARE(QDir(dir.filePath("java")).entryList(QDir::Files, QDir::Name), sorted(java));
        QCOMPARE(QDir(dir.filePath("xml")).entryList(QDir::Files, QDir::Name), sorted(xml));
        QCOMPARE(QDir(dir.filePath("gform")).entryList(QDir::Files, QDir::Name), sorted(xml));
    }
};

QTEST_MAIN(TestReturnFile)

#include "tst_returnfile.moc"
