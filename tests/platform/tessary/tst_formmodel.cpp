/*
 * Exercises a tax form model through TestForm, whose fields can be built with one deliberate
 * fault: the field-list check, shared field names, the binary body that Serialize writes and
 * reads, XML printing and the developer exports. Bodies come from storeForm and go back in through
 * load, which wraps a copy of the bytes in a QBuffer and a MyDataStream for one Serialize call.
 * fillTestForm gives the tests the same non-trivial values, and the loading tests require a
 * rejected body to leave the form exactly as it was. initTestCase sets a CStringField option
 * through the class before any other test runs, so every body here is written and read with it.
 */
#include "TestForm.h"

#include "EntityEntry.h"
#include "FormFieldCheck.h"
#include "GlobalTables.h"
#include "MyDataStream.h"
#include "StreamBytes.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace testsupport;

namespace {

// Passed as the second argument of every Serialize call written out in this file, whether storing
// or loading.
const CString MARKER("2020quorbellindale");

// A device that takes a fixed number of bytes and refuses the rest, as a
// full disk does.
class FullDevice : public QIODevice
{
public:
    // Opens itself write-only at once, so a MyDataStream built on it is ready to store without
    // further setup.
    explicit FullDevice(qint64 room)
        : m_room(room)
    {
        open(QIODevice::WriteOnly);
    }

protected:
    // The device is write-only; a read always fails.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 len) override
    {
        // All or nothing: a write larger than the room left is refused whole and the room stays as
        // it was; with room 100, a 60-byte write leaves 40, and a following 50-byte write then
        // returns -1.
        if (len > m_room)
            return -1;
        m_room -= len;
        return len;
    }

private:
    // Bytes still accepted; it only goes down.
    qint64 m_room;
};

// Values chosen so storing, loading and printing each meet an edge case; printXml and the
// truncation rows rely on them exactly as set here.
void fillTestForm(TestForm& form)
{
    // The & and < must be escaped in the XML print, which reads this text back unchanged.
    form.fld_Name = "Smith & Sons <Canada>";
    form.fld_Phone = "(613)-5550100";
    form.fld_Question = 0;
    form.fld_Country = 37;
    form.fld_004 = 1;
    form.fld_Amount = 1234.5;
    // At two decimals this rounds to zero, and printXml expects 0.00 with no sign.
    form.fld_Total = -0.004;
    form.fld_Line110 = 1e15;
    form.fld_Check = true;
    form.fld_FromDate = QDate(2024, 1, 1);
    // A zero date, which prints as empty element text.
    form.fld_SignDate.setZero();
    form.fld_Percent = 33.3333;
    form.fld_Signed = QDateTime(QDate(2024, 6, 30), QTime(17, 45, 1));
    // 12000 units of a non-ASCII character, far past what the 100-byte FullDevice takes.
    form.fld_Notes = QString(12000, QChar(0x00e9));
}

// A loading stream over a copy of the bytes, for one Serialize call.
int load(CTaxData_Form& form, const QByteArray& body, bool* streamOk = nullptr)
{
    // QBuffer takes a pointer to a modifiable QByteArray, so it gets a copy and the caller's const
    // bytes are never handed over.
    QByteArray bytes = body;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    // The stream reads, so Serialize loads; its result is one of the CTaxData_Form::SERIALIZE_
    // codes the tests compare against.
    const int result = form.Serialize(66098, MARKER, ar);
    // The stream's own status after the call, so a test can require the stream to be left failed
    // as well as the code to report damage.
    if (streamOk)
        *streamOk = ar.ok();
    return result;
}

} // namespace

class TestFormModel : public QObject
{
    Q_OBJECT

private slots:
    // Called on the class, not on one field, before the first test; the values are passed as they
    // stand.
    void initTestCase() { CStringField::setLargeSizeSerializeOption(65942, 10240); }

    void fieldListOfTheTestForm()
    {
        // First a fresh form, then one filled with fillTestForm through the callback.
        checkFormFieldList<TestForm>(TestForm::FIELD_COUNT);
        // A failed QCOMPARE inside the helper only returns from the helper, so the second run is
        // skipped here to keep one fault from being reported twice.
        if (QTest::currentTestFailed())
            return;
        checkFormFieldList<TestForm>(TestForm::FIELD_COUNT,
                                     [](CTaxData_Form& f) { fillTestForm(static_cast<TestForm&>(f)); });
    }

    void fieldListCheckFindsFaults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("problem");
        // Each row builds forms with one fault and expects a problem text containing the given
        // words.
        QTest::newRow("unregistered") << int(TestForm::Unregistered) << "13 fields registered, 14 expected";
        QTest::newRow("registered twice") << int(TestForm::RegisteredTwice) << "registered more than once";
        QTest::newRow("no prefix") << int(TestForm::NameWithoutPrefix) << "name does not begin with fld_";
        QTest::newRow("name twice") << int(TestForm::NameTwice) << "name used twice";
        QTest::newRow("not a member") << int(TestForm::ForeignField) << "not a member of the form";
    }

    void fieldListCheckFindsFaults()
    {
        QFETCH(int, fault);
        QFETCH(QString, problem);
        TestForm a(static_cast<TestForm::Fault>(fault));
        // formFieldListProblems takes two forms built alike, together with the expected field
        // count and the class size.
        TestForm b(static_cast<TestForm::Fault>(fault));
        const QStringList problems = formFieldListProblems(a, b, TestForm::FIELD_COUNT, sizeof(TestForm));
        // Containment, not equality, so further problems found for the same fault do not fail the
        // row; on failure every problem is printed.
        QVERIFY2(problems.join('\n').contains(problem), qPrintable(problems.join('\n')));
    }

    // Field names are kept once for all forms, yet every form keeps the
    // names it gave, also names given from a buffer later reused.
    void fieldNamesFollowEachForm()
    {
        TestForm plain;
        TestForm noPrefix(TestForm::NameWithoutPrefix);
        TestForm again;
        QCOMPARE(plain.fld_Name.getName(), std::string("fld_Name"));
        // The form built with NameWithoutPrefix registers Name, while the forms built before and
        // after it still give fld_Name.
        QCOMPARE(noPrefix.fld_Name.getName(), std::string("Name"));
        QCOMPARE(again.fld_Name.getName(), std::string("fld_Name"));
        // The same address: both forms hand back one stored string for fld_Name, not a copy each.
        QCOMPARE(&again.fld_Name.getName(), &plain.fld_Name.getName());

        // Both fields take their m_name from this one buffer, rewritten between the two
        // assignments, so each must keep its own name once the buffer holds another.
        char buffer[32];
        CStringField first(0, "", 10, 0);
        CStringField second(0, "", 10, 0);
        qstrcpy(buffer, "fld_First");
        first.m_name = buffer;
        qstrcpy(buffer, "fld_Second");
        second.m_name = buffer;
        // The new name comes from a temporary std::string and must outlive it; renaming first must
        // leave second's name as it was.
        first.setName(std::string("fld_") + "Third");
        QCOMPARE(first.objectName(), QStringLiteral("fld_Third"));
        QCOMPARE(second.objectName(), QStringLiteral("fld_Second"));
    }

    void bodyLayout()
    {
        TestForm form;
        const QByteArray body = storeForm(form);
        // 4 bytes of form type, 4 of field count and 1 kind byte for fld_Name make the 9-byte
        // head.
        QCOMPARE(body.left(9), streamBytes(qint32(TestForm::FORM_TYPE), quint32(TestForm::FIELD_COUNT), quint8(1)));
        // fld_Name (empty), then fld_Phone's kind and its 13 units.
        QCOMPARE(body.mid(9, 4 + 1 + 4), streamBytes(quint32(0), quint8(1), quint32(13)));
        // Passing 65900 to storeForm must give the same bytes as the call without it.
        QCOMPARE(storeForm(form, 65900), body);
    }

    void storeToAFullDevice()
    {
        TestForm form;
        fillTestForm(form);
        // 100 bytes run out long before the 12000 units of fld_Notes, so a write is refused in the
        // middle of the body.
        FullDevice device(100);
        MyDataStream ar(&device);
        QVERIFY(ar.IsStoring());
        // The refused write must come back as SERIALIZE_WRITE_FAILED, not as success.
        QCOMPARE(form.Serialize(66098, MARKER, ar), int(CTaxData_Form::SERIALIZE_WRITE_FAILED));
    }

    void truncatedBody_data()
    {
        QTest::addColumn<int>("cut");
        // Offsets follow the head: form type at 0 to 4, field count at 4 to 8, fld_Name's kind at
        // 8, its length at 9 to 13 and its 21 units from 13 on.
        QTest::newRow("nothing") << 0;
        QTest::newRow("inside the form type") << 2;
        QTest::newRow("after the form type") << 4;
        QTest::newRow("inside the field count") << 6;
        QTest::newRow("after the field count") << 8;
        QTest::newRow("after the first kind") << 9;
        QTest::newRow("inside the first text length") << 11;
        QTest::newRow("inside the first text") << 13 + 10;
        // 11 bytes past the length is five units and half of the sixth, each unit taking two
        // bytes.
        QTest::newRow("half of a unit") << 13 + 11;
        // A negative cut counts from the body's end and is resolved in truncatedBody.
        QTest::newRow("last byte missing") << -1;
    }

    void truncatedBody()
    {
        QFETCH(int, cut);
        TestForm stored;
        fillTestForm(stored);
        const QByteArray body = storeForm(stored);
        TestForm form;
        // The target has a value of its own and a copy is taken, so a rejected load is checked to
        // leave it as it was, not partly overwritten.
        form.fld_Name = "kept";
        TestForm before;
        before = form;
        bool streamOk = true;
        QCOMPARE(load(form, body.left(cut < 0 ? body.size() + cut : cut), &streamOk),
                 int(CTaxData_Form::SERIALIZE_DAMAGED));
        // The stream must be left failed, not only the result code.
        QVERIFY(!streamOk);
        QVERIFY(!(form != before));
    }

    void everyCutPointFails()
    {
        TestForm stored;
        fillTestForm(stored);
        // A short note keeps the body small, since every prefix of it is loaded.
        stored.fld_Notes = "short";
        const QByteArray body = storeForm(stored);
        // Every prefix, from empty to one byte short, must be refused.
        for (int cut = 0; cut < body.size(); ++cut) {
            TestForm form;
            QCOMPARE(load(form, body.left(cut)), int(CTaxData_Form::SERIALIZE_DAMAGED));
        }
        TestForm form;
        // The whole body loads and gives back the stored values, so the refusals above come from
        // the cut alone.
        QCOMPARE(load(form, body), int(CTaxData_Form::SERIALIZE_OK));
        QVERIFY(!(form != stored));
    }

    void garbageBody_data()
    {
        TestForm stored;
        fillTestForm(stored);
        const QByteArray body = storeForm(stored);
        QTest::addColumn<QByteArray>("bytes");
        // The head's form type replaced, everything after it kept.
        QTest::newRow("another form type") << streamBytes(qint32(FORM_T106_SUMMARY)) + body.mid(4);
        // Field counts one below and one above the form's own, with the original fields behind
        // them.
        QTest::newRow("one field less") << streamBytes(qint32(TestForm::FORM_TYPE), quint32(13)) + body.mid(8);
        QTest::newRow("one field more") << streamBytes(qint32(TestForm::FORM_TYPE), quint32(15)) + body.mid(8);
        // The largest quint32 as the field count.
        QTest::newRow("count of 2^32-1") << streamBytes(qint32(TestForm::FORM_TYPE), quint32(0xffffffff)) + body.mid(8);
        // fld_Name's kind byte changed from 1 to 2.
        QTest::newRow("first kind changed") << body.left(8) + streamBytes(quint8(2)) + body.mid(9);
        // A text length of 0x7fffffff units, far beyond the bytes that follow.
        QTest::newRow("text of 2^31 units") << streamBytes(qint32(TestForm::FORM_TYPE), quint32(TestForm::FIELD_COUNT),
                                                           quint8(1), quint32(0x7fffffff)) +
                                                   body.mid(13);
        // A fixed seed gives the same rows in every run.
        QRandomGenerator random(20240101);
        for (int i = 0; i < 20; ++i) {
            // bounded's upper end is exclusive, so each noise row is 1 to 399 bytes.
            QByteArray noise(int(random.bounded(1, 400)), Qt::Uninitialized);
            for (char& c : noise)
                c = char(random.bounded(256));
            QTest::newRow(qPrintable(QStringLiteral("noise %1").arg(i))) << noise;
            // Noise behind a valid head reaches the field values.
            QTest::newRow(qPrintable(QStringLiteral("noise after the head %1").arg(i))) << body.left(9) + noise;
        }
    }

    void garbageBody()
    {
        QFETCH(QByteArray, bytes);
        TestForm form;
        // A rejected body must leave form equal to a fresh one.
        TestForm fresh;
        bool streamOk = true;
        QCOMPARE(load(form, bytes, &streamOk), int(CTaxData_Form::SERIALIZE_DAMAGED));
        QVERIFY(!streamOk);
        QVERIFY(!(form != fresh));
    }

    void loadingFromAFailedStream()
    {
        TestForm stored;
        const QByteArray body = storeForm(stored);
        QByteArray bytes = body;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        MyDataStream ar(&buffer);
        // The stream is marked failed before anything is read, though the buffer holds a valid
        // body, so Serialize must go by the stream's status and not only by the bytes.
        ar.setStatus(QDataStream::ReadPastEnd);
        TestForm form;
        QCOMPARE(form.Serialize(66098, MARKER, ar), int(CTaxData_Form::SERIALIZE_DAMAGED));
    }

    void copyAndCompareAcrossClasses()
    {
        TestForm form;
        fillTestForm(form);
        // Built with one field left unregistered, so its field list is one shorter.
        TestForm shorter(TestForm::Unregistered);
        QVERIFY(form != shorter);
        shorter = form; // pairs fields by position, skips kinds that differ
        QCOMPARE(shorter.fld_Name.m_val, form.fld_Name.m_val);
        // The copy leaves the two forms unequal, as their field lists differ.
        QVERIFY(form != shorter);
        TestForm& self = form;
        // Assigning a form to itself through a reference must keep its values.
        form = self;
        QCOMPARE(form.fld_Amount.m_val, 1234.5);
    }

    void printXml()
    {
        TestForm form;
        fillTestForm(form);
        // Gives fld_Country a text, printed as a text attribute beside its value.
        form.fld_Country.setText("Canada");
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        MyDataStream ar(&buffer);
        // Through a storing stream SerializeXml writes the print and returns 0.
        QCOMPARE(form.SerializeXml("T106 & co", 3, ar), 0);

        QXmlStreamReader xml(bytes);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), QLatin1String("form"));
        // The & comes back as written, so the attribute was escaped on the way out.
        QCOMPARE(xml.attributes().value("name"), QLatin1String("T106 & co"));
        QCOMPARE(xml.attributes().value("type"), QLatin1String("250"));
        QCOMPARE(xml.attributes().value("instance"), QLatin1String("3"));
        QMap<QString, QString> values;
        QStringList order;
        // Each child element is one field, in list order; readElementText moves past its end tag.
        while (xml.readNextStartElement()) {
            const QString name = xml.attributes().value("name").toString();
            if (name == "fld_Country")
                QCOMPARE(xml.attributes().value("text"), QLatin1String("Canada"));
            order << name;
            values[name] = xml.readElementText();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // One element per field, fld_Name first.
        QCOMPARE(order.size(), TestForm::FIELD_COUNT);
        QCOMPARE(order.first(), QStringLiteral("fld_Name"));
        QCOMPARE(values["fld_Name"], QStringLiteral("Smith & Sons <Canada>"));
        QCOMPARE(values["fld_Question"], QStringLiteral("0"));
        // Amounts print with two decimals, the percentage with its four.
        QCOMPARE(values["fld_Amount"], QStringLiteral("1234.50"));
        QCOMPARE(values["fld_Total"], QStringLiteral("0.00"));
        QCOMPARE(values["fld_Check"], QStringLiteral("1"));
        QCOMPARE(values["fld_FromDate"], QStringLiteral("2024-01-01"));
        QCOMPARE(values["fld_SignDate"], QString());
        QCOMPARE(values["fld_Percent"], QStringLiteral("33.3333"));
        QCOMPARE(values["fld_Signed"], QStringLiteral("2024-06-30 17:45:01"));

        QByteArray none;
        QBuffer reading(&none);
        reading.open(QIODevice::ReadOnly);
        MyDataStream in(&reading);
        // On a reading stream SerializeXml writes nothing and still returns 0.
        QCOMPARE(form.SerializeXml("T106", 3, in), 0);
        QVERIFY(none.isEmpty());
    }

    void developerExport()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray folder = QFile::encodeName(dir.path());
        TestForm form;
        {
            // A longer file already in place: were the new one written into it without truncating,
            // its tail of x bytes would remain.
            QFile older(dir.filePath("TestForm.java"));
            QVERIFY(older.open(QIODevice::WriteOnly));
            older.write(QByteArray(100000, 'x'));
        }
        QCOMPARE(form.WriteJavaFile(folder, "TestForm", false), 0);
        QCOMPARE(form.WriteXMLFile(folder, "TestForm", "Test form", 66098), 0);
        // Each file written whole in place of the older one, nothing beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"TestForm.java", "TestForm.xml"}));
        // The glimmer export goes into its own subfolder.
        QVERIFY(QDir().mkpath(dir.filePath("glimmer")));
        QCOMPARE(
            form.WriteGlimmerFormXmlFile(QFile::encodeName(dir.filePath("glimmer")), "TestForm", "Test form", 66098),
            0);

        QFile java(dir.filePath("TestForm.java"));
        QVERIFY(java.open(QIODevice::ReadOnly));
        const QByteArray source = java.readAll();
        QVERIFY(source.startsWith("public class TestForm {"));
        QVERIFY(source.endsWith("}\n"));
        // No run of the old x bytes survives the export.
        QVERIFY(!source.contains(QByteArray(100, 'x')));
        QVERIFY(source.contains("    public String fld_Phone;"));
        // The Java initializers carry fld_Phone's default text and fld_Question's -1.
        QVERIFY(source.contains("        fld_Phone = \"(000)-0000000\";"));
        QVERIFY(source.contains("        fld_Question = -1;"));

        // Both XML files are checked alike: the version given on writing sits on the root, and
        // there is one child per field.
        for (const QString& path : {dir.filePath("TestForm.xml"), dir.filePath("glimmer/TestForm.xml")}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&file);
            QVERIFY(xml.readNextStartElement());
            QCOMPARE(xml.attributes().value("version"), QLatin1String("66098"));
            int fields = 0;
            while (xml.readNextStartElement()) {
                ++fields;
                xml.skipCurrentElement();
            }
            QVERIFY(!xml.hasError());
            QCOMPARE(fields, TestForm::FIELD_COUNT);
        }

        // A name cannot lead outside the folder; a missing folder is a failure.
        QCOMPARE(form.WriteXMLFile(folder, "../escape", "x", 1), 0);
        // The call still reports 0, yet nothing lands beside the temporary folder.
        QVERIFY(!QFile::exists(dir.filePath("../escape.xml")));
        // A folder that does not exist and a null folder both give -1.
        QCOMPARE(form.WriteJavaFile(QFile::encodeName(dir.filePath("missing")), "TestForm", false), -1);
        QCOMPARE(form.WriteXMLFile(nullptr, "TestForm", "x", 1), -1);
    }

    void baseOperations()
    {
        TestForm form;
        QCOMPARE(form.getFormType(), TestForm::FORM_TYPE);
        // findField returns the member itself for a known name and null for an unknown one.
        QCOMPARE(form.findField("fld_Percent"), static_cast<CField*>(&form.fld_Percent));
        QCOMPARE(form.findField("fld_None"), static_cast<CField*>(nullptr));
        std::list<BaseTaxPage*> pages;
        // For this form the base operations do nothing: no pages, no entity, no messages added, no
        // calculation.
        QCOMPARE(form.getUIPages(pages, nullptr), 0);
        QVERIFY(pages.empty());
        QCOMPARE(form.deduceEntity(), static_cast<EntityEntry*>(nullptr));
        std::list<CString> messages{CString("earlier")};
        QCOMPARE(form.Validate(0, messages), 0);
        // The earlier message is kept and none is added.
        QCOMPARE(messages.size(), size_t(1));
        QCOMPARE(form.Calculate(), 0);
        CString name("old");
        form.GetDisplayName(name);
        // GetDisplayName replaces old with an empty name for this form.
        QCOMPARE(name, CString());
        CTaxData_Form t106(FORM_T106_SUMMARY);
        t106.GetDisplayName(name);
        // A plain CTaxData_Form takes its long name from Global_Forms_Info by its form type.
        QCOMPARE(name, CString(Global_Forms_Info[FORM_T106_SUMMARY].szLongName));
        QVERIFY(!form.isCoupledReturn());
        form.setCoupledReturn(true);
        QVERIFY(form.isCoupledReturn());
        form.ChangeToNewYearData(true);
        NetfileGenObjParamStru param;
        form.WriteNetfile(0, param);
        // WriteNetfile counts no form here.
        QCOMPARE(param.nFormCount, 0);
    }
};

// Builds no application object; none of these tests needs one.
QTEST_APPLESS_MAIN(TestFormModel)
#include "tst_formmodel.moc"
