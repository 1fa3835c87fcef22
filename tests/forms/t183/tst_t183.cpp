/*
 * Tests the T183 trust data class on its own, with no page. It checks the field table, the
 * new-year carry-over, and what Calculate derives: the printed signature date and time, the
 * country text, the year and the printed DCN. It also checks getDCN and hasSignDate, Validate's
 * messages and their order, the filing map that fillT1135Varmap fills, and the JSON that
 * toJsonProfData writes. Every slot runs under the fixed clock NOW, which init sets and cleanup
 * clears. The helpers in the anonymous namespace turn Validate's message list and the filing map
 * into string lists, so QCOMPARE can show a mismatch entry by entry.
 */
#include "t183/TaxData_T183Trust.h"

#include "FormClassCheck.h"
#include "FormFieldCheck.h"
#include "PageHost.h"

#include "Formats.h"
#include "GlobalTables.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>
#include <QtTest>

using namespace testsupport;

namespace {

// The name and kind description that checkFieldTable expects for each of the form's fields. A
// field added to or removed from the form must be added to or removed from this table as well.
const std::vector<ExpectedField> kT183Fields = {
    {"fld_TaxYearPrint", "text 10"},
    {"fld_bFirstTime", "check"},
    {"fld_trust_name", "text 80"},
    {"fld_trust_prov", "integer"},
    {"fld_trust_country", "integer"},
    {"fld_TN", "text 9"},
    {"fld_athlete_name", "text 80"},
    {"fld_trustee_name", "text 80"},
    {"fld_phone", "text 20 \"(000)-0000000\""},
    {"fld_addr", "text 80"},
    {"fld_city", "text 80"},
    {"fld_prov", "integer"},
    {"fld_country", "integer"},
    {"fld_postcode", "text 20"},
    {"fld_t3_type", "question"},
    {"fld_t3_total_inc", "computed"},
    {"fld_t3_net_inc", "amount"},
    {"fld_t3_tax_inc", "amount"},
    {"fld_t3_payable", "amount"},
    {"fld_t3_credit", "amount"},
    {"fld_t3_bal", "amount"},
    {"fld_t3_XI3_payable", "amount"},
    {"fld_t3_taxOnInv", "amount"},
    {"fld_t3_rca_bal", "amount"},
    {"fld_t3_other_payable", "amount"},
    {"fld_t3_other_bal", "amount"},
    {"fld_efiler", "text 160"},
    {"fld_efilenum", "text 20"},
    {"fld_RepID", "text 10"},
    {"fld_represent", "check"},
    {"fld_expirydate", "date 3"},
    {"fld_contactmethod", "question"},
    {"fld_contactmethod_post", "question"},
    {"fld_controlnum", "text 6"},
    {"fld_DCNPrint", "text 25"},
    {"fld_LegalRepName2", "text 120"},
    {"fld_ws_bESigned", "check"},
    {"fld_ws_ESignedDate", "datetime"},
    {"fld_ws_ESignedReturnReqID", "text 32"},
    {"fld_printSignDate", "text 8"},
    {"fld_printSignTime", "text 6"},
};

// The messages of Validate, by their order of testing.
const QString EFILER = QStringLiteral(
    "EFiler number is missing or invalid. Correct it from section 'Tax preparer information' by menu "
    "'Start | Preference'.");
const QString EXPIRY = QStringLiteral("Expiry date is not valid.");
// Validate gives a single message when both contact questions are unanswered, as the rows of
// validate_data show.
const QString CONTACT = QStringLiteral("Contact method is not answered");
const QString DCN = QStringLiteral("DCN is invalid, please specify 6 unique letters.");
const QString ESIGN_DATE = QStringLiteral("E-Signature date is not valid");
const QString ESIGN_TIME = QStringLiteral("E-Signature time is not valid");

// The clock the tests run under.
const QDateTime NOW(QDate(2024, 6, 30), QTime(12, 0, 0));

// A form that passes every check; the rows change it from there.
const char* const kValid = "fld_efilenum=A1B2C;fld_contactmethod=0;fld_contactmethod_post=1;fld_controlnum=OAK051";

// Runs Validate with a first argument of 0 on a fresh list and copies its messages into a
// QStringList. When count is given, it receives Validate's return value, so a test can check that
// the value matches the number of messages.
QStringList messagesOf(TaxData_T183Trust& form, int* count = nullptr)
{
    std::list<CString> messages;
    const int n = form.Validate(0, messages);
    if (count)
        *count = n;
    QStringList out;
    for (const CString& m : messages)
        out << m;
    return out;
}

// Flattens the map into "key=value" strings in the map's own iteration order. The expected lists
// are written in ascending key order, so the comparisons rely on the map yielding its entries in
// that order.
QStringList entries(const FilingVarmap& vars)
{
    QStringList out;
    for (const auto& entry : vars)
        out << QString::fromStdString(entry.first) + QLatin1Char('=') + entry.second;
    return out;
}

// A map as online filing hands it over: keys of its own and stale values
// under the keys the T183 writes only under a condition.
FilingVarmap callersMap()
{
    // efilerID is a key the form never writes, so it must come back unchanged. The other three
    // keys hold stale values that survive unless the form writes those keys: the signature date
    // and time need an e-signature with a date, and the expiry needs an authorised, non-zero date.
    return {{"efilerID", "E1234"},
            {"esigndate", "old date"},
            {"esigntime", "old time"},
            {"preparerRepresentExpDate", "old expiry"}};
}

// The caller's map after a new form filled it, with some entries changed.
QStringList varmapWith(const QStringList& changed)
{
    // The entries a new form writes, merged with the four caller entries. Examples: an empty DCN
    // gives "dcn=24", and an unanswered contact question gives code 1.
    QStringList out = {"dcn=24",
                       "efilerID=E1234",
                       "esigndate=old date",
                       "esigned=0",
                       "esigntime=old time",
                       "firstTimer=0",
                       "postcntctcode=1",
                       "precntctcode=1",
                       "preparerRepresent=0",
                       "preparerRepresentExpDate=old expiry"};
    // Each changed entry replaces the base entry with the same key. The key keeps its '=', so
    // "preparerRepresent=1" does not also overwrite "preparerRepresentExpDate=...". An entry whose
    // key is not in the base list is dropped, not added.
    for (const QString& entry : changed) {
        const QString key = entry.section(QLatin1Char('='), 0, 0) + QLatin1Char('=');
        for (QString& e : out) {
            if (e.startsWith(key))
                e = entry;
        }
    }
    return out;
}

} // namespace

class TestT183Trust : public QObject
{
    Q_OBJECT

private slots:
    // The fixed clock makes the expiry and signature checks in Validate, and the year in
    // Calculate, compare against NOW. A null QDateTime in cleanup gives the live clock back.
    void init() { setFixedCurrentTime(NOW); }
    void cleanup() { setFixedCurrentTime(QDateTime()); }

    // Checks three things: the form type constant, every field's kind against kT183Fields, and the
    // form's field list against FIELD_COUNT.
    void fieldList()
    {
        TaxData_T183Trust form;
        QCOMPARE(form.getFormType(), int(FORM_T183_TRUST));
        checkFieldTable(form, kT183Fields);
        checkFormFieldList<TaxData_T183Trust>(TaxData_T183Trust::FIELD_COUNT);
    }

    // The carry-over clears the DCN, the expiry date (to the zero date) and
    // the e-signature's check box and date; its time and every other field stay.
    void changeToNewYearData()
    {
        TaxData_T183Trust form;
        // The fields are filled first, so any field the carry-over touches shows up in
        // changedFields.
        fillFormFields(form, 1);
        // The check box must start out set, or the test could not see the carry-over clearing it.
        QVERIFY(form.fld_ws_bESigned.m_val);
        // The time is kept because the carry-over clears only the date part of the signature.
        const QTime signedTime = form.fld_ws_ESignedDate.m_val.time();
        const QVariantList before = formValues(form);
        form.ChangeToNewYearData(true);
        QStringList changed = changedFields(form, before);
        // Sorted so the comparison does not depend on the order in which changedFields reports the
        // fields.
        changed.sort();
        QCOMPARE(changed, QStringList({"fld_controlnum", "fld_expirydate", "fld_ws_ESignedDate", "fld_ws_bESigned"}));
        QVERIFY(form.fld_controlnum.m_val.isEmpty());
        QVERIFY(form.fld_expirydate.IsZero());
        QVERIFY(!form.fld_ws_bESigned.m_val);
        QVERIFY(form.fld_ws_ESignedDate.m_val.date().isNull());
        QCOMPARE(form.fld_ws_ESignedDate.m_val.time(), signedTime);
    }

    // Sets the bounds of the signature print. Anything before 1 January 2011, or any value without
    // a date, prints nothing and loses its date. A printed date is yyyyMMdd and a printed time is
    // HHmmss in 24-hour form: for example, 13:05:09 on 6 May 2024 gives "20240506" and "130509".
    void calculateSignature_data()
    {
        QTest::addColumn<QDateTime>("signedAt");
        QTest::addColumn<QString>("printDate");
        QTest::addColumn<QString>("printTime");
        QTest::addColumn<bool>("keepsDate");
        QTest::newRow("last second of 2010") << QDateTime(QDate(2010, 12, 31), QTime(23, 59, 59)) << ""
                                             << "" << false;
        QTest::newRow("midnight on 1 January 2011") << QDateTime(QDate(2011, 1, 1), QTime(0, 0, 0)) << "20110101"
                                                    << "000000" << true;
        QTest::newRow("afternoon, 24-hour time") << QDateTime(QDate(2024, 5, 6), QTime(13, 5, 9)) << "20240506"
                                                 << "130509" << true;
        QTest::newRow("no date, a time") << QDateTime(QDate(), QTime(9, 30, 0)) << ""
                                         << "" << false;
        QTest::newRow("nothing") << QDateTime() << ""
                                 << "" << false;
    }

    void calculateSignature()
    {
        QFETCH(QDateTime, signedAt);
        QFETCH(QString, printDate);
        QFETCH(QString, printTime);
        QFETCH(bool, keepsDate);
        TaxData_T183Trust form;
        form.fld_ws_ESignedDate = signedAt;
        // Both print fields start out stale, so the expected empty strings prove that Calculate
        // clears them rather than leaving them alone.
        form.fld_printSignDate = "stale";
        form.fld_printSignTime = "stale";
        QCOMPARE(form.Calculate(), 0);
        QCOMPARE(QString(form.fld_printSignDate.m_val), printDate);
        QCOMPARE(QString(form.fld_printSignTime.m_val), printTime);
        // hasSignDate follows the printed date: it is true exactly when Calculate printed a date.
        QCOMPARE(form.hasSignDate(), !printDate.isEmpty());
        // The time part always stays; the date part only when it is printed.
        QCOMPARE(form.fld_ws_ESignedDate.m_val.time(), signedAt.time());
        QCOMPARE(form.fld_ws_ESignedDate.m_val.date(), keepsDate ? signedAt.date() : QDate());
    }

    // The printed DCN joins three parts: the e-filer number exactly as typed (blanks kept), "24",
    // and the first six characters of the control number. For example, "ABCDEFGHIJKLMNOPQRST" and
    // "12345678" give "ABCDEFGHIJKLMNOPQRST24123456". The country text comes from the trust
    // country's row in Global_Countries_Info. A row equal to the list's size, or -1, gives an
    // empty text.
    void calculateTexts_data()
    {
        QTest::addColumn<QString>("assignments");
        QTest::addColumn<QString>("countryName");
        QTest::addColumn<QString>("dcnPrint");
        QTest::newRow("a new form") << ""
                                    << ""
                                    << "24";
        QTest::newRow("a country and a DCN") << "fld_trust_country=2;fld_efilenum=K1234;fld_controlnum=OAK051"
                                             << QString::fromUtf8(Global_Countries_Info[2].szName) << "K123424OAK051";
        QTest::newRow("blanks around the e-filer number stay") << "fld_efilenum= K1234 ;fld_controlnum=AB"
                                                               << ""
                                                               << " K1234 24AB";
        QTest::newRow("a long DCN gives six of its characters")
            << "fld_efilenum=ABCDEFGHIJKLMNOPQRST;fld_controlnum=12345678"
            << ""
            << "ABCDEFGHIJKLMNOPQRST24123456";
        QTest::newRow("the last country")
            << QStringLiteral("fld_trust_country=%1").arg(Global_Countries_Info.size() - 1)
            << QString::fromUtf8(Global_Countries_Info[Global_Countries_Info.size() - 1].szName) << "24";
        QTest::newRow("a row past the country list")
            << QStringLiteral("fld_trust_country=%1").arg(Global_Countries_Info.size()) << ""
            << "24";
        QTest::newRow("a negative row") << "fld_trust_country=-1"
                                        << ""
                                        << "24";
    }

    // Calculate names the country in the field's second text, sets the year
    // and joins the e-filer number and the DCN for printing.
    void calculateTexts()
    {
        QFETCH(QString, assignments);
        QFETCH(QString, countryName);
        QFETCH(QString, dcnPrint);
        TaxData_T183Trust form;
        // The stale text shows that Calculate blanks the country text for rows outside the list,
        // instead of keeping what was there.
        form.fld_trust_country.setText("stale");
        QVERIFY(setFieldValues(form, assignments));
        // The row is taken before Calculate, so the test can show that Calculate changes only the
        // field's text, not its value.
        const int row = form.fld_trust_country;
        QCOMPARE(form.Calculate(), 0);
        QCOMPARE(QString::fromStdString(form.fld_trust_country.getText()), countryName);
        QCOMPARE(form.fld_trust_country.m_val, row);
        QCOMPARE(QString(form.fld_TaxYearPrint.m_val), QStringLiteral("2024"));
        QCOMPARE(QString(form.fld_DCNPrint.m_val), dcnPrint);
    }

    // getDCN puts "24" before at most six characters of the control number. An empty control
    // number gives "24" alone, and eight characters give "24ABCDEF".
    void getDCN_data()
    {
        QTest::addColumn<QString>("controlnum");
        QTest::addColumn<QString>("expected");
        QTest::newRow("six characters") << "OAK051"
                                        << "24OAK051";
        QTest::newRow("two characters") << "LU"
                                        << "24LU";
        QTest::newRow("empty") << ""
                               << "24";
        QTest::newRow("eight characters") << "ABCDEFGH"
                                          << "24ABCDEF";
    }

    void getDCN()
    {
        QFETCH(QString, controlnum);
        QFETCH(QString, expected);
        TaxData_T183Trust form;
        form.fld_controlnum = controlnum;
        // Starting from "stale" shows that getDCN replaces the string instead of appending to it.
        CString dcn("stale");
        form.getDCN(dcn);
        QCOMPARE(QString(dcn), expected);
    }

    void hasSignDate()
    {
        TaxData_T183Trust form;
        QVERIFY(!form.hasSignDate());
        // A printed date of blanks only counts as no date.
        form.fld_printSignDate = "  ";
        QVERIFY(!form.hasSignDate());
        form.fld_printSignDate = "20240506";
        QVERIFY(form.hasSignDate());
    }

    // Each row is applied on top of kValid, so it fails only the check it names. Validate tests,
    // in order: the e-filer number, which after trimming must be five characters and not the
    // placeholder; the expiry date, only when the preparer is authorised, which fails before 1
    // January of the clock's year; the contact codes, where 0 to 2 pass; a DCN of exactly six
    // characters of any kind; and, only when e-signed, a date that is present and not later than
    // now.
    void validate_data()
    {
        QTest::addColumn<QString>("assignments");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("all answered") << "" << QStringList();
        // The sample e-filer number skips everything, even on a new form.
        QTest::newRow("sample number in lower case with blanks")
            << "fld_efilenum= k5802 ;fld_contactmethod=-1;fld_contactmethod_post=-1;fld_controlnum=" << QStringList();
        QTest::newRow("e-filer number empty") << "fld_efilenum=" << QStringList{EFILER};
        QTest::newRow("e-filer number of four characters") << "fld_efilenum=A1B2" << QStringList{EFILER};
        QTest::newRow("e-filer number of six characters") << "fld_efilenum=A1B2C3" << QStringList{EFILER};
        QTest::newRow("placeholder in any case") << "fld_efilenum=aNnNn" << QStringList{EFILER};
        QTest::newRow("five characters with blanks around") << "fld_efilenum=  A1B2C " << QStringList();
        QTest::newRow("expiry at the end of 2023")
            << "fld_represent=1;fld_expirydate=2023-12-31" << QStringList{EXPIRY};
        QTest::newRow("expiry on 1 January 2024") << "fld_represent=1;fld_expirydate=2024-01-01" << QStringList();
        // Expiry dates in 1899, including the zero date, raise no message, just as a missing date
        // does.
        QTest::newRow("expiry in 1899") << "fld_represent=1;fld_expirydate=1899-06-01" << QStringList();
        QTest::newRow("expiry on the zero date") << "fld_represent=1;fld_expirydate=1899-12-30" << QStringList();
        QTest::newRow("authorised without an expiry date") << "fld_represent=1" << QStringList();
        QTest::newRow("a passed expiry without the authorisation")
            << "fld_represent=0;fld_expirydate=2020-01-01" << QStringList();
        QTest::newRow("pre-assessment contact unanswered") << "fld_contactmethod=-1" << QStringList{CONTACT};
        QTest::newRow("post-assessment contact unanswered") << "fld_contactmethod_post=-1" << QStringList{CONTACT};
        QTest::newRow("both contacts unanswered, one message")
            << "fld_contactmethod=-1;fld_contactmethod_post=-1" << QStringList{CONTACT};
        QTest::newRow("contacts not applicable") << "fld_contactmethod=2;fld_contactmethod_post=2" << QStringList();
        // A code past the three choices fails in the same way as an unanswered question.
        QTest::newRow("contact code past the choices") << "fld_contactmethod=3" << QStringList{CONTACT};
        QTest::newRow("DCN of five characters") << "fld_controlnum=OAK05" << QStringList{DCN};
        QTest::newRow("DCN of seven characters") << "fld_controlnum=OAK0511" << QStringList{DCN};
        // The length check counts characters only, so blanks, marks and accented letters are
        // accepted.
        QTest::newRow("DCN of six blanks and marks") << "fld_controlnum=A& <é " << QStringList();
        QTest::newRow("e-signed an hour ahead")
            << "fld_ws_bESigned=1;fld_ws_ESignedDate=2024-06-30T13:00:00" << QStringList{ESIGN_TIME};
        QTest::newRow("e-signed a second ago")
            << "fld_ws_bESigned=1;fld_ws_ESignedDate=2024-06-30T11:59:59" << QStringList();
        QTest::newRow("e-signed at this very time")
            << "fld_ws_bESigned=1;fld_ws_ESignedDate=2024-06-30T12:00:00" << QStringList();
        QTest::newRow("a future signature not e-signed")
            << "fld_ws_bESigned=0;fld_ws_ESignedDate=2030-01-01T00:00:00" << QStringList();
        QTest::newRow("e-signed without a date") << "fld_ws_bESigned=1" << QStringList{ESIGN_DATE};
        QTest::newRow("every check fails")
            << "fld_efilenum=ANNNN;fld_represent=1;fld_expirydate=2001-01-01;fld_contactmethod=-1;fld_controlnum=X;"
               "fld_ws_bESigned=1;fld_ws_ESignedDate=2025-01-01T00:00:00"
            << QStringList{EFILER, EXPIRY, CONTACT, DCN, ESIGN_TIME};
    }

    void validate()
    {
        QFETCH(QString, assignments);
        QFETCH(QStringList, expected);
        TaxData_T183Trust form;
        // kValid comes first so that an empty row is the all-valid case, and each row then
        // overrides only the fields it names.
        QVERIFY(setFieldValues(form, QLatin1String(kValid)));
        QVERIFY(setFieldValues(form, assignments));
        // The snapshot proves that Validate only reports and changes no field.
        const QVariantList before = formValues(form);
        int count = -1;
        QCOMPARE(messagesOf(form, &count), expected);
        // Validate returns the number of messages it added, which must equal the number of
        // messages expected.
        QCOMPARE(count, expected.size());
        QCOMPARE(changedFields(form, before), QStringList());
    }

    // Messages go after those the list held.
    void validateAppends()
    {
        TaxData_T183Trust form;
        std::list<CString> messages{CString("earlier")};
        // The return value is 3, the number of messages added, not 4, the size of the list; the
        // earlier entry stays at the front.
        QCOMPARE(form.Validate(0, messages), 3);
        QCOMPARE(messages.size(), size_t(4));
        QCOMPARE(QString(messages.front()), QStringLiteral("earlier"));
    }

    void validateNewForm()
    {
        // A new form fails only the e-filer, contact and DCN checks. The expiry and signature
        // checks are skipped because the authorisation and e-signature boxes start off.
        TaxData_T183Trust form;
        int count = -1;
        QCOMPARE(messagesOf(form, &count), QStringList({EFILER, CONTACT, DCN}));
        QCOMPARE(count, 3);
    }

    // A signature with a time but no date has its date message only.
    void validateSignatureTimeWithoutDate()
    {
        TaxData_T183Trust form;
        QVERIFY(setFieldValues(form, QLatin1String(kValid)));
        form.fld_ws_bESigned = true;
        // The date is null and the time is set, so the date test fires instead of the
        // later-than-now time test.
        form.fld_ws_ESignedDate = QDateTime(QDate(), QTime(23, 0, 0));
        QCOMPARE(messagesOf(form), QStringList{ESIGN_DATE});
    }

    // The contact codes map as follows: 0 (preparer) gives 2, 1 (client) gives 3, and 2 (not
    // applicable) or unanswered gives 1. The expiry is written as yyyy-MM-dd only when the
    // preparer is authorised and the date is not the zero date. The signature date and time are
    // written only when the form is e-signed. In the DCN, &, <, " and ' become XML entities, while
    // é is left as it is.
    void fillT1135Varmap_data()
    {
        QTest::addColumn<QString>("assignments");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a new form") << "" << varmapWith({});
        QTest::newRow("first-time filer, authorised, preparer then client")
            << "fld_bFirstTime=1;fld_controlnum=OAK051;fld_represent=1;fld_expirydate=2026-03-31;"
               "fld_contactmethod=0;fld_contactmethod_post=1"
            << varmapWith({"dcn=24OAK051", "firstTimer=1", "postcntctcode=3", "precntctcode=2", "preparerRepresent=1",
                           "preparerRepresentExpDate=2026-03-31"});
        QTest::newRow("authorised without an expiry date, not applicable")
            << "fld_represent=1;fld_contactmethod=2;fld_contactmethod_post=2" << varmapWith({"preparerRepresent=1"});
        // The zero date stands for no date: it is never filed.
        QTest::newRow("authorised until the zero date")
            << "fld_represent=1;fld_expirydate=1899-12-30" << varmapWith({"preparerRepresent=1"});
        QTest::newRow("an expiry date without the authorisation")
            << "fld_represent=0;fld_expirydate=2026-03-31;fld_contactmethod=1;fld_contactmethod_post=0"
            << varmapWith({"postcntctcode=2", "precntctcode=3"});
        QTest::newRow("e-signed at 13:05:09")
            << "fld_ws_bESigned=1;fld_ws_ESignedDate=2024-05-06T13:05:09"
            << varmapWith({"esigndate=2024-05-06", "esigned=1", "esigntime=13:05:09"});
        QTest::newRow("a DCN with markup and an accent")
            << QStringLiteral("fld_controlnum=A&<é\"'") << varmapWith({"dcn=24A&amp;&lt;é&quot;&apos;"});
    }

    void fillT1135Varmap()
    {
        QFETCH(QString, assignments);
        QFETCH(QStringList, expected);
        TaxData_T183Trust form;
        QVERIFY(setFieldValues(form, assignments));
        const QVariantList before = formValues(form);
        // The map starts with the caller's entries, so each row also shows which of them the form
        // leaves untouched.
        FilingVarmap vars = callersMap();
        form.fillT1135Varmap(vars);
        QCOMPARE(entries(vars), expected);
        // Filling the map must not change any field of the form.
        QCOMPARE(changedFields(form, before), QStringList());
    }

    // A second call overwrites what the first wrote; what it does not write
    // stays as the first call left it.
    void fillT1135VarmapTwice()
    {
        TaxData_T183Trust form;
        // The first call writes the signature date and time and precntctcode 2.
        QVERIFY(setFieldValues(form, "fld_controlnum=OAK051;fld_ws_bESigned=1;fld_ws_ESignedDate=2024-05-06T13:05:09;"
                                     "fld_contactmethod=0"));
        FilingVarmap vars;
        form.fillT1135Varmap(vars);
        // The second call has no e-signature and a client contact, so it rewrites dcn, esigned and
        // precntctcode. The esigndate and esigntime from the first call stay. No efilerID or
        // expiry key appears, because the map started empty and the form writes neither key here.
        QVERIFY(setFieldValues(form, "fld_controlnum=ELM777;fld_ws_bESigned=0;fld_contactmethod=1"));
        form.fillT1135Varmap(vars);
        QCOMPARE(entries(vars),
                 QStringList({"dcn=24ELM777", "esigndate=2024-05-06", "esigned=0", "esigntime=13:05:09", "firstTimer=0",
                              "postcntctcode=1", "precntctcode=3", "preparerRepresent=0"}));
    }

    // Whatever the user types as the DCN, the value stays well-formed XML
    // content and reads back as typed; Validate reports its length.
    void dcnInTheMapIsWellFormed_data()
    {
        // lengthMessage is true only for "LU051", which has five characters. Every other value has
        // exactly six, counting blanks, accented letters and the control character.
        QTest::addColumn<QString>("controlnum");
        QTest::addColumn<bool>("lengthMessage");
        QTest::newRow("ampersand") << "A&B&C&" << false;
        QTest::newRow("less-than and greater-than") << "<dcn/>" << false;
        QTest::newRow("blanks") << "  AB  " << false;
        QTest::newRow("accents") << QStringLiteral("ÉTÉÀÇÜ") << false;
        QTest::newRow("from a two-letter name") << "LU051" << true;
        // The literal is split because a hex escape takes every hex digit that follows it, so
        // "\x01CDE" would be read as one escape rather than \x01 followed by "CDE".
        QTest::newRow("a control character") << QStringLiteral("AB\x01"
                                                               "CDE")
                                             << false;
    }

    void dcnInTheMapIsWellFormed()
    {
        QFETCH(QString, controlnum);
        QFETCH(bool, lengthMessage);
        TaxData_T183Trust form;
        QVERIFY(setFieldValues(form, QLatin1String(kValid)));
        form.fld_controlnum = controlnum;
        FilingVarmap vars;
        form.fillT1135Varmap(vars);
        // Wrapping the value in an element and parsing it proves the value is escaped well enough
        // to be element content.
        QXmlStreamReader xml(QStringLiteral("<dcn>") + vars["dcn"] + QStringLiteral("</dcn>"));
        QString text;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement)
                text = xml.readElementText();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // The read-back text is "24" followed by the typed DCN with the control character removed,
        // cut to six characters. For example, "AB\x01CDE" reads back as "24ABCDE".
        QCOMPARE(text, QStringLiteral("24") + QString(controlnum).remove(QChar(1)).left(6));
        QCOMPARE(messagesOf(form), lengthMessage ? QStringList{DCN} : QStringList());
    }

    // Contact code 0 writes CONTACT_WITH_EFILER. Codes 1 and 2, and an unanswered question, write
    // CONTACT_WITH_CLIENT. Unlike in the filing map, the DCN is written unescaped ("24A&<B12").
    // The expected strings list the keys in sorted order, as a QJsonObject keeps them.
    void toJsonProfData_data()
    {
        QTest::addColumn<QString>("assignments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a new form")
            << ""
            << "{\"other\":1,\"t183ElectronicSignature\":{\"t183ElectronicSignatureIndicator\":false},"
               "\"taxPreparerAuthorizationExpiryDate\":\"old expiry\",\"taxPreparerAuthorizationIndicator\":false,"
               "\"taxPreparerPostAssessmentReviewContactCode\":\"CONTACT_WITH_CLIENT\","
               "\"taxPreparerPreAssessmentReviewContactCode\":\"CONTACT_WITH_CLIENT\","
               "\"taxPreparerReturnControlNumber\":\"24\"}";
        QTest::newRow("authorised, preparer and client, e-signed at 13:05:09")
            << "fld_represent=1;fld_expirydate=2026-03-31;fld_contactmethod=0;fld_contactmethod_post=1;"
               "fld_controlnum=A&<B12;fld_ws_bESigned=1;fld_ws_ESignedDate=2024-05-06T13:05:09"
            << "{\"other\":1,\"t183ElectronicSignature\":{\"t183ElectronicSignatureDate\":\"2024-05-06\","
               "\"t183ElectronicSignatureIndicator\":true,\"t183ElectronicSignatureTime\":\"13:05:09\"},"
               "\"taxPreparerAuthorizationExpiryDate\":\"2026-03-31\",\"taxPreparerAuthorizationIndicator\":true,"
               "\"taxPreparerPostAssessmentReviewContactCode\":\"CONTACT_WITH_CLIENT\","
               "\"taxPreparerPreAssessmentReviewContactCode\":\"CONTACT_WITH_EFILER\","
               "\"taxPreparerReturnControlNumber\":\"24A&<B12\"}";
        QTest::newRow("not applicable, authorised until the zero date")
            << "fld_represent=1;fld_expirydate=1899-12-30;fld_contactmethod=2;fld_contactmethod_post=0"
            << "{\"other\":1,\"t183ElectronicSignature\":{\"t183ElectronicSignatureIndicator\":false},"
               "\"taxPreparerAuthorizationExpiryDate\":\"old expiry\",\"taxPreparerAuthorizationIndicator\":true,"
               "\"taxPreparerPostAssessmentReviewContactCode\":\"CONTACT_WITH_EFILER\","
               "\"taxPreparerPreAssessmentReviewContactCode\":\"CONTACT_WITH_CLIENT\","
               "\"taxPreparerReturnControlNumber\":\"24\"}";
    }

    // The JSON keys replace the object's, the signature object is made
    // anew, and the expiry date is written only when there is one.
    void toJsonProfData()
    {
        QFETCH(QString, assignments);
        QFETCH(QString, expected);
        TaxData_T183Trust form;
        QVERIFY(setFieldValues(form, assignments));
        // The starting object holds an unrelated key, a stale expiry and a signature object with a
        // stale date. The expected results show the unrelated key kept, the stale expiry kept when
        // the form has no date, and the stale signature date gone.
        QJsonObject json{{"other", 1},
                         {"taxPreparerAuthorizationExpiryDate", "old expiry"},
                         {"t183ElectronicSignature", QJsonObject{{"t183ElectronicSignatureDate", "old"}}}};
        form.toJsonProfData(0, json);
        QCOMPARE(QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)), expected);
    }
};

// QTEST_APPLESS_MAIN creates no application object; these tests build no widgets.
QTEST_APPLESS_MAIN(TestT183Trust)
#include "tst_t183.moc"
