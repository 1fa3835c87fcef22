/*
 * Holds a T1135 filer's identity, reporting period, amended flag and filing outcome as registered
 * form fields, and turns them into a filing name, a filing number and the filer-information XML.
 * The filer kind in fld_FilerKind steers all three: filerField picks the corporation, trust or
 * partnership field for the name and number, and getT1135XMLContent picks the matching group of
 * elements. An individual, or any value outside the four kinds such as the starting -1, falls back
 * to the individual's fields.
 */
#include "TaxData_T1135New.h"

#include "Pardex2Xml.h"
#include "XmlWriters.h"

#include <QStringList>

#include <iterator>

// fld_FilerKind starts at -1, which matches no kind, so a new statement is treated as an
// individual's until a kind is set.
TaxData_T1135New::TaxData_T1135New()
    : CTaxData_Form(FORM_T1135)
    , fld_FilerKind(-1, FIELD_ATTR_NONE)
    , fld_SIN(0, "", 20, FIELD_FLAGS)
    , fld_FirstName(0, "", 80, FIELD_FLAGS)
    , fld_LastName(0, "", 80, FIELD_FLAGS)
    , fld_BusinessNumber(0, "", 20, FIELD_FLAGS)
    , fld_CorpName(0, "", 175, FIELD_FLAGS)
    , fld_Address(0, "", 160, FIELD_FLAGS)
    , fld_PostalCode(0, "", 20, FIELD_FLAGS)
    , fld_TrustNumber(0, "", 20, FIELD_FLAGS)
    , fld_TrustName(0, "", 125, FIELD_FLAGS)
    , fld_PtnrNumber(0, "", 20, FIELD_FLAGS)
    , fld_PtnrName(0, "", 175, FIELD_FLAGS)
    , fld_FromDate(0, FIELD_ATTR_PERIOD)
    , fld_ToDate(0, FIELD_ATTR_PERIOD)
    , fld_Amended(0, 0)
    , fld_FilingState(0, STATE_NOT_FILED, FIELD_ATTR_NONE)
    , fld_FilingResult(0, "", 2000, FIELD_FLAGS)
    , fld_FilingTime(0, "", 40, FIELD_FLAGS)
{
    REGISTER_FIELD(fld_FilerKind);
    REGISTER_FIELD(fld_SIN);
    REGISTER_FIELD(fld_FirstName);
    REGISTER_FIELD(fld_LastName);
    REGISTER_FIELD(fld_BusinessNumber);
    REGISTER_FIELD(fld_CorpName);
    REGISTER_FIELD(fld_Address);
    REGISTER_FIELD(fld_PostalCode);
    REGISTER_FIELD(fld_TrustNumber);
    REGISTER_FIELD(fld_TrustName);
    REGISTER_FIELD(fld_PtnrNumber);
    REGISTER_FIELD(fld_PtnrName);
    REGISTER_FIELD(fld_FromDate);
    REGISTER_FIELD(fld_ToDate);
    REGISTER_FIELD(fld_Amended);
    REGISTER_FIELD(fld_FilingState);
    REGISTER_FIELD(fld_FilingResult);
    REGISTER_FIELD(fld_FilingTime);
}

TaxData_T1135New::~TaxData_T1135New() = default;

int TaxData_T1135New::getTaxYear() const
{
    // Only the end date counts; the start date never decides the year.
    return fld_ToDate.IsValid() ? fld_ToDate.m_val.year() : 0;
}

const CStringField* TaxData_T1135New::filerField(const CStringField& corporation, const CStringField& trust,
                                                 const CStringField& partnership) const
{
    // FILER_INDIVIDUAL, the starting -1 and any other unknown value all reach the default and
    // yield null, which callers take as "use the individual's fields".
    switch (fld_FilerKind) {
    case FILER_CORPORATION:
        return &corporation;
    case FILER_TRUST:
        return &trust;
    case FILER_PARTNERSHIP:
        return &partnership;
    default:
        return nullptr;
    }
}

void TaxData_T1135New::getFilingName(CString& out) const
{
    if (const CStringField* name = filerField(fld_CorpName, fld_TrustName, fld_PtnrName)) {
        out = *name;
        return;
    }
    // A part that is empty once blanks are removed is left out, so a filer with only a last name
    // gets no leading space in the joined name.
    QStringList parts;
    for (const CStringField* part : {&fld_FirstName, &fld_LastName}) {
        if (!part->IsEmptyIfRemoveBlank())
            parts << part->GetTrimedString();
    }
    out = parts.join(QLatin1Char(' '));
}

void TaxData_T1135New::getFilingNumber(CString& out) const
{
    const CStringField* number = filerField(fld_BusinessNumber, fld_TrustNumber, fld_PtnrNumber);
    // A null from filerField means an individual or an unknown kind, so the social insurance
    // number is returned.
    out = number ? *number : fld_SIN;
}

int TaxData_T1135New::getT1135XMLContent(CString& xml, FilingVarmap& vars) const
{
    Q_UNUSED(vars);
    using pardex2xml::TextRow;
    // Opens the outer element that the last call closes; the filer element is closed before it so
    // the nesting stays correct.
    pardex2xml::openContent(xml, "t1135:FilerInformation", "t1135", pardex2xml::NS_T1135);
    writeXMLForBool(xml, "t1135:AmendedReturnIndicator", fld_Amended, false);
    pardex2xml::writeDate(xml, "t1135:ReportingPeriodStartDate", fld_FromDate);
    pardex2xml::writeDate(xml, "t1135:ReportingPeriodEndDate", fld_ToDate);
    // All four row tables are built, but only the one chosen below is written, so the other kinds'
    // stored values never reach the XML.
    const TextRow individual[] = {{"t1135:SocialInsuranceNumber", &fld_SIN},
                                  {"t1135:FirstName", &fld_FirstName},
                                  {"t1135:LastName", &fld_LastName}};
    const TextRow corporation[] = {{"t1135:BusinessNumber", &fld_BusinessNumber},
                                   {"t1135:CorporationName", &fld_CorpName},
                                   {"t1135:Address", &fld_Address},
                                   {"t1135:PostalCode", &fld_PostalCode}};
    const TextRow trust[] = {{"t1135:TrustAccountNumber", &fld_TrustNumber}, {"t1135:TrustName", &fld_TrustName}};
    const TextRow partnership[] = {{"t1135:PartnershipAccountNumber", &fld_PtnrNumber},
                                   {"t1135:PartnershipName", &fld_PtnrName}};
    struct Filer
    {
        const char* tag;
        const TextRow* rows;
        int count;
    };
    // By filer kind; an individual for no kind chosen.
    const Filer filers[] = {{"t1135:Individual", individual, int(std::size(individual))},
                            {"t1135:Corporation", corporation, int(std::size(corporation))},
                            {"t1135:Trust", trust, int(std::size(trust))},
                            {"t1135:Partnership", partnership, int(std::size(partnership))}};
    // The array index is the FilerKind value, so the filers array must keep the enum's order: a
    // corporation (1) selects filers[1].
    const int kind = fld_FilerKind;
    // A kind of -1, or any value above 3, fails the range test and takes filers[0], the
    // individual.
    const Filer& filer = filers[kind >= FILER_INDIVIDUAL && kind <= FILER_PARTNERSHIP ? kind : FILER_INDIVIDUAL];
    writeXMLOpenTagString(xml, filer.tag);
    pardex2xml::writeRows(xml, filer.rows, filer.count);
    writeXMLCloseTagString(xml, filer.tag);
    writeXMLCloseTagString(xml, "t1135:FilerInformation");
    // Always 0; no failure is reported.
    return 0;
}
