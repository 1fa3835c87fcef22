/*
 * Holds a trust's T183 data and turns it into filing output. Calculate derives the printed year,
 * the country's name, the printed DCN and the printed signature date and time. Validate checks the
 * e-filer's data and returns only the count of messages it appended. fillT1135Varmap and
 * toJsonProfData write the same facts as T1135 request variables and as JSON keys, both taking the
 * DCN from getDCN. The helpers in the anonymous namespace map a ContactMethod to the code each
 * output uses.
 */
#include "TaxData_T183Trust.h"

#include "TaxForm_T183Trust_tab1.h"

#include "Formats.h"
#include "GlobalTables.h"

#include <QJsonObject>

namespace {

// A signature dated before this day is no e-signature.
const QDate FIRST_ESIGN_DATE(2011, 1, 1);
// The e-filer number that preparers' samples carry, and the placeholder of
// an unset one.
const char* const SAMPLE_EFILE_NUMBER = "K5802";
// Validate compares both numbers ignoring case, after trimming blanks from both ends of the stored
// one.
const char* const PLACEHOLDER_EFILE_NUMBER = "ANNNN";
// A trimmed number of any other length fails Validate, e.g. "A123" or "A12345".
constexpr int EFILE_NUMBER_LENGTH = 5;
// An expiry date in this year or before has passed; the zero date's year
// stands for no date.
constexpr int LAST_EXPIRED_YEAR = 2023;
// Validate skips the expiry check for this year, so a zero date is never reported. A date in 2023
// is reported; one in 2024 is not.
constexpr int ZERO_DATE_YEAR = 1899;

// The agency's review contact codes: 1 not applicable, 2 the e-filer, 3 the client.
const char* contactCode(int method)
{
    // The unanswered value -1 and CONTACT_NOT_APPLICABLE both fall through to the default code.
    switch (method) {
    case TaxData_T183Trust::CONTACT_PREPARER:
        return "2";
    case TaxData_T183Trust::CONTACT_CLIENT:
        return "3";
    default:
        return "1";
    }
}

QString jsonContactCode(int method)
{
    // Only the preparer maps to the e-filer code; the client, not applicable and unanswered all
    // give CONTACT_WITH_CLIENT.
    return method == TaxData_T183Trust::CONTACT_PREPARER ? QStringLiteral("CONTACT_WITH_EFILER")
                                                         : QStringLiteral("CONTACT_WITH_CLIENT");
}

bool isContactMethod(int method)
{
    // Accepts 0 to 2 inclusive, so an unanswered -1 fails.
    return method >= TaxData_T183Trust::CONTACT_PREPARER && method <= TaxData_T183Trust::CONTACT_NOT_APPLICABLE;
}

} // namespace

// Each string field gets an initial text and a maximum length, and they share FIELD_FLAGS. The
// type and contact choices start UNANSWERED, which Validate can then tell apart from a real
// answer.
TaxData_T183Trust::TaxData_T183Trust()
    : CTaxData_Form(FORM_TYPE)
    , fld_TaxYearPrint(0, "", 10, FIELD_FLAGS)
    , fld_bFirstTime(0, 0)
    , fld_trust_name(0, "", 80, FIELD_FLAGS)
    , fld_trust_prov(0, 0, FIELD_ATTR_NONE)
    , fld_trust_country(0, 0, FIELD_ATTR_NONE)
    , fld_TN(0, "", 9, FIELD_FLAGS)
    , fld_athlete_name(0, "", 80, FIELD_FLAGS)
    , fld_trustee_name(0, "", 80, FIELD_FLAGS)
    , fld_phone(0, "(000)-0000000", 20, FIELD_FLAGS)
    , fld_addr(0, "", 80, FIELD_FLAGS)
    , fld_city(0, "", 80, FIELD_FLAGS)
    , fld_prov(0, 0, FIELD_ATTR_NONE)
    , fld_country(0, 0, FIELD_ATTR_NONE)
    , fld_postcode(0, "", 20, FIELD_FLAGS)
    , fld_t3_type(CIntField::UNANSWERED, FIELD_ATTR_NONE)
    , fld_t3_total_inc(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FLAGS)
    , fld_t3_net_inc(0.0, 0)
    , fld_t3_tax_inc(0.0, 0)
    , fld_t3_payable(0.0, 0)
    , fld_t3_credit(0.0, 0)
    , fld_t3_bal(0.0, 0)
    , fld_t3_XI3_payable(0.0, 0)
    , fld_t3_taxOnInv(0.0, 0)
    , fld_t3_rca_bal(0.0, 0)
    , fld_t3_other_payable(0.0, 0)
    , fld_t3_other_bal(0.0, 0)
    , fld_efiler(0, "", 160, FIELD_FLAGS)
    , fld_efilenum(0, "", 20, FIELD_FLAGS)
    , fld_RepID(0, "", 10, FIELD_FLAGS)
    , fld_represent(0, 0)
    , fld_expirydate(0, FIELD_ATTR_PERIOD)
    , fld_contactmethod(CIntField::UNANSWERED, FIELD_ATTR_NONE)
    , fld_contactmethod_post(CIntField::UNANSWERED, FIELD_ATTR_NONE)
    , fld_controlnum(0, "", 6, FIELD_FLAGS)
    , fld_DCNPrint(0, "", 25, FIELD_FLAGS)
    , fld_LegalRepName2(0, "", 120, FIELD_FLAGS)
    , fld_ws_bESigned(0, 0)
    , fld_ws_ESignedReturnReqID(0, "", 32, FIELD_FLAGS)
    , fld_printSignDate(0, "", 8, FIELD_FLAGS)
    , fld_printSignTime(0, "", 6, FIELD_FLAGS)
    , fld_ws_ESignedDate(FIELD_ATTR_NONE)
{
    // There are 41 registrations, matching FIELD_COUNT. Moving one shifts where every later field
    // sits in the stored body.
    REGISTER_FIELD(fld_TaxYearPrint);
    REGISTER_FIELD(fld_bFirstTime);
    REGISTER_FIELD(fld_trust_name);
    REGISTER_FIELD(fld_trust_prov);
    REGISTER_FIELD(fld_trust_country);
    REGISTER_FIELD(fld_TN);
    REGISTER_FIELD(fld_athlete_name);
    REGISTER_FIELD(fld_trustee_name);
    REGISTER_FIELD(fld_phone);
    REGISTER_FIELD(fld_addr);
    REGISTER_FIELD(fld_city);
    REGISTER_FIELD(fld_prov);
    REGISTER_FIELD(fld_country);
    REGISTER_FIELD(fld_postcode);
    REGISTER_FIELD(fld_t3_type);
    REGISTER_FIELD(fld_t3_total_inc);
    REGISTER_FIELD(fld_t3_net_inc);
    REGISTER_FIELD(fld_t3_tax_inc);
    REGISTER_FIELD(fld_t3_payable);
    REGISTER_FIELD(fld_t3_credit);
    REGISTER_FIELD(fld_t3_bal);
    REGISTER_FIELD(fld_t3_XI3_payable);
    REGISTER_FIELD(fld_t3_taxOnInv);
    REGISTER_FIELD(fld_t3_rca_bal);
    REGISTER_FIELD(fld_t3_other_payable);
    REGISTER_FIELD(fld_t3_other_bal);
    REGISTER_FIELD(fld_efiler);
    REGISTER_FIELD(fld_efilenum);
    REGISTER_FIELD(fld_RepID);
    REGISTER_FIELD(fld_represent);
    REGISTER_FIELD(fld_expirydate);
    REGISTER_FIELD(fld_contactmethod);
    REGISTER_FIELD(fld_contactmethod_post);
    REGISTER_FIELD(fld_controlnum);
    REGISTER_FIELD(fld_DCNPrint);
    REGISTER_FIELD(fld_LegalRepName2);
    REGISTER_FIELD(fld_ws_bESigned);
    // Out of declaration order: the stored body has the date right after
    // its check box.
    REGISTER_FIELD(fld_ws_ESignedDate);
    REGISTER_FIELD(fld_ws_ESignedReturnReqID);
    REGISTER_FIELD(fld_printSignDate);
    REGISTER_FIELD(fld_printSignTime);
}

TaxData_T183Trust::~TaxData_T183Trust() = default;

int TaxData_T183Trust::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    // The page receives this form as its data, and the list receives the raw pointer. The return
    // value is the number of pages added.
    pages.push_back(new TaxForm_T183Trust_tab1(1, this, parent));
    return 1;
}

void TaxData_T183Trust::ChangeToNewYearData(bool keep)
{
    // The clearing runs after the base call, so these four end up cleared whatever the base
    // carried over.
    CTaxData_Form::ChangeToNewYearData(keep);
    fld_controlnum.m_val.Empty();
    fld_expirydate.setZero();
    fld_ws_bESigned = false;
    // Only the date part is reset; the old signature's time stays in the field.
    fld_ws_ESignedDate.m_val.setDate(QDate());
}

int TaxData_T183Trust::Calculate()
{
    // A row outside the table names no country: the lookup gives its empty
    // record, whose name is null.
    const char* country = Global_Countries_Info[fld_trust_country].szName;
    fld_trust_country.setText(country ? country : "");
    fld_TaxYearPrint = TAX_YEAR;

    CString dcn;
    getDCN(dcn);
    // The e-filer number is used untrimmed. Example: "X1234" with control number "ABCDEF" prints
    // as "X123424ABCDEF".
    fld_DCNPrint = fld_efilenum.m_val + dcn;

    // This is a reference, so the else branch writes the cleared date back into the stored field
    // itself.
    QDateTime& signedAt = fld_ws_ESignedDate.m_val;
    // Example: 2024-03-05 14:30:00 prints as "20240305" and "143000", while 2010-12-31 loses its
    // date and both printed strings become empty.
    if (signedAt.date().isValid() && signedAt.date() >= FIRST_ESIGN_DATE) {
        fld_printSignDate = signedAt.date().toString(QStringLiteral("yyyyMMdd"));
        fld_printSignTime = signedAt.time().toString(QStringLiteral("HHmmss"));
    } else {
        signedAt.setDate(QDate());
        fld_printSignDate = "";
        fld_printSignTime = "";
    }
    return 0;
}

int TaxData_T183Trust::Validate(unsigned char, std::list<CString>& messages)
{
    // Trimming works on this copy and leaves the stored number as typed.
    CString efileNumber = fld_efilenum.m_val;
    efileNumber.TrimLeft();
    efileNumber.TrimRight();
    // The sample number of a preparer's test return is never checked.
    if (efileNumber.CompareNoCase(QLatin1String(SAMPLE_EFILE_NUMBER)) == 0)
        return 0;

    // Messages already in the list are not counted; the return is only what this call adds.
    const std::size_t before = messages.size();
    // Example: "  abcd5 " trims to five characters and passes, while "annnn" matches the
    // placeholder in any case and fails.
    if (efileNumber.GetLength() != EFILE_NUMBER_LENGTH ||
        efileNumber.CompareNoCase(QLatin1String(PLACEHOLDER_EFILE_NUMBER)) == 0)
        messages.push_back("EFiler number is missing or invalid. Correct it from section 'Tax preparer information' "
                           "by menu 'Start | Preference'.");
    // Checked only when the preparer represents the trust and the date field holds a valid date.
    if (fld_represent && fld_expirydate.IsValid()) {
        const int year = fld_expirydate.m_val.year();
        if (year != ZERO_DATE_YEAR && year <= LAST_EXPIRED_YEAR)
            messages.push_back("Expiry date is not valid.");
    }
    // One message covers both the pre-assessment and the post-assessment answers.
    if (!isContactMethod(fld_contactmethod) || !isContactMethod(fld_contactmethod_post))
        messages.push_back("Contact method is not answered");
    // The untrimmed stored length must be exactly six. A number made from a two-letter name has
    // five characters and fails here.
    if (fld_controlnum.m_val.GetLength() != CONTROL_NUMBER_LENGTH)
        messages.push_back("DCN is invalid, please specify 6 unique letters.");
    // The date is checked only on a signed return, so a leftover date on an unsigned one is
    // ignored.
    if (fld_ws_bESigned) {
        const QDateTime& signedAt = fld_ws_ESignedDate.m_val;
        if (!signedAt.date().isValid())
            messages.push_back("E-Signature date is not valid");
        // A signature without a date is not in the future.
        if (signedAt.isValid() && currentLocalTime() < signedAt)
            messages.push_back("E-Signature time is not valid");
    }
    return int(messages.size() - before);
}

void TaxData_T183Trust::getDCN(CString& out) const
{
    // Left truncates a longer value: "ABCDEFG" gives "24ABCDEF", and an empty value gives just the
    // prefix.
    out = CString(DCN_PREFIX) + fld_controlnum.m_val.Left(CONTROL_NUMBER_LENGTH);
}

bool TaxData_T183Trust::hasSignDate() const
{
    // Reads the printed date, so the answer reflects the last Calculate rather than the current
    // signature field.
    return !fld_printSignDate.IsEmptyIfRemoveBlank();
}

void TaxData_T183Trust::fillT1135Varmap(FilingVarmap& vars) const
{
    CString dcn;
    getDCN(dcn);
    vars["firstTimer"] = fld_bFirstTime ? "1" : "0";
    // The user types the DCN: it goes into the request's XML escaped.
    vars["dcn"] = dcn.toXmlString();
    vars["preparerRepresent"] = fld_represent ? "1" : "0";
    // The zero date is no date either.
    if (fld_represent && fld_expirydate.IsPresent())
        vars["preparerRepresentExpDate"] = GetDateStr(fld_expirydate.m_val, 2);
    // The pre- and post-assessment codes use the same mapping, so an unanswered choice is sent as
    // "1".
    vars["precntctcode"] = contactCode(fld_contactmethod);
    vars["postcntctcode"] = contactCode(fld_contactmethod_post);
    vars["esigned"] = fld_ws_bESigned ? "1" : "0";
    if (fld_ws_bESigned) {
        // These are dashed formats, unlike the compact printed strings that Calculate makes.
        vars["esigndate"] = fld_ws_ESignedDate.m_val.date().toString(QStringLiteral("yyyy-MM-dd"));
        vars["esigntime"] = fld_ws_ESignedDate.m_val.time().toString(QStringLiteral("HH:mm:ss"));
    }
}

void TaxData_T183Trust::toJsonProfData(unsigned char, QJsonObject& json) const
{
    CString dcn;
    getDCN(dcn);
    // The same DCN as in the varmap, but without XML escaping; the JSON writer does its own
    // quoting.
    json.insert(QStringLiteral("taxPreparerReturnControlNumber"), QString(dcn));
    json.insert(QStringLiteral("taxPreparerAuthorizationIndicator"), bool(fld_represent));
    if (fld_represent && fld_expirydate.IsPresent())
        json.insert(QStringLiteral("taxPreparerAuthorizationExpiryDate"), QString(GetDateStr(fld_expirydate.m_val, 2)));
    // The JSON mapping has no not-applicable value; see jsonContactCode.
    json.insert(QStringLiteral("taxPreparerPreAssessmentReviewContactCode"), jsonContactCode(fld_contactmethod));
    json.insert(QStringLiteral("taxPreparerPostAssessmentReviewContactCode"), jsonContactCode(fld_contactmethod_post));
    QJsonObject signature;
    signature.insert(QStringLiteral("t183ElectronicSignatureIndicator"), bool(fld_ws_bESigned));
    if (fld_ws_bESigned) {
        signature.insert(QStringLiteral("t183ElectronicSignatureDate"),
                         fld_ws_ESignedDate.m_val.date().toString(QStringLiteral("yyyy-MM-dd")));
        signature.insert(QStringLiteral("t183ElectronicSignatureTime"),
                         fld_ws_ESignedDate.m_val.time().toString(QStringLiteral("HH:mm:ss")));
    }
    // The signature object is always inserted. When the return is not signed it holds only a false
    // indicator.
    json.insert(QStringLiteral("t183ElectronicSignature"), signature);
}
