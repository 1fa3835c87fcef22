/*
 * Holds the T106 summary's fields, registers them with the base form, and turns them into checks
 * and e-file template keys. Calculate normalizes the stored answers. It derives the currency and
 * province codes from their list rows, defaults an unanswered kind of filer to a corporation, and
 * empties the identity of the kind not chosen. Validate and getXmlMapVars read the fields as that
 * pass left them, so Calculate is expected to run first. The identity getters pick the
 * corporation's or the partnership's texts by fld_ClaimType.
 */
#include "TaxData_T106Summary.h"

#include "Checks.h"
#include "common/EfileValues.h"
#include "EntityEntry.h"
#include "Formats.h"
#include "GlobalTables.h"
#include "T106Checks.h"
#include "XmlWriters.h"
#include "TaxForm_T106Summary_tab1.h"

// Radio-style answers (fld_ClaimType, fld_PtnrType and the yes/no questions) start at -1, which
// Calculate and Validate read as unanswered; text fields start empty.
TaxData_T106Summary::TaxData_T106Summary()
    : CTaxData_Form(FORM_TYPE)
    , fld_Currency(0, "", 3, FIELD_FLAGS)
    , fld_iCurrency(0, 0, 0)
    , fld_Amended(0, 0)
    , fld_ClaimType(-1, 0)
    , fld_CorpName(0, "", 175, FIELD_FLAGS)
    , fld_BN1(0, "", 9, FIELD_FLAGS)
    , fld_BN2(0, "", 4, FIELD_FLAGS)
    , fld_PtnrName(0, "", 175, FIELD_FLAGS)
    , fld_PtnrType(-1, 0)
    , fld_PN1(0, "", 9, FIELD_FLAGS)
    , fld_PN2(0, "", 4, FIELD_FLAGS)
    , fld_addr_num(0, "", 20, FIELD_FLAGS)
    , fld_addr(0, "", 160, FIELD_FLAGS)
    , fld_city(0, "", 80, FIELD_FLAGS)
    , fld_prov(0, "", 40, FIELD_FLAGS)
    , fld_iProv(0, 0, 0)
    , fld_postcode(0, "", 20, FIELD_FLAGS)
    , fld_country(0, "", 3, FIELD_FLAGS)
    , fld_fromdate(0, 3)
    , fld_todate(0, 3)
    , fld_FirstTime(-1, 0)
    , fld_NumOfT106Slips(true, 0.0, 0, true, 0, 0, FIELD_FLAGS)
    , fld_LastReportYEDate(0, 0)
    , fld_TotalBoxI(true, 0.0, 0, true, 0, 0, FIELD_FLAGS)
    , fld_GrossRev(0.0, 0)
    , fld_NAICS_1(0, "", 6, FIELD_FLAGS)
    , fld_NAICS_2(0, "", 6, FIELD_FLAGS)
    , fld_NAICS_3(0, "", 6, FIELD_FLAGS)
    , fld_NAICS_4(0, "", 6, FIELD_FLAGS)
    , fld_ReqCompetentAssist(-1, 0)
    , fld_AssessForeignAdmin(-1, 0)
    , fld_TPMUsed(-1, 0)
    , fld_NonResiSlipsFiled(-1, 0)
    , fld_PrimAcct1(0, "", 15, FIELD_FLAGS)
    , fld_PrimAcct2(0, "", 15, FIELD_FLAGS)
    , fld_UnderExchange(-1, 0)
    , fld_NilConsideration(-1, 0)
    , fld_ContactFirstName(0, "", 80, FIELD_FLAGS)
    , fld_ContactLastName(0, "", 80, FIELD_FLAGS)
    , fld_ContactAreaCode(0, "", 10, FIELD_FLAGS)
    , fld_ContactPhone(0, "", 20, FIELD_FLAGS)
    , fld_CertName(0, "", 125, FIELD_FLAGS)
    , fld_CertDate(0, 0)
    , fld_CertPosition(0, "", 80, FIELD_FLAGS)
    , fld_bSetStatus(0, 0)
    , fld_FileStatus(-1, 0)
    , fld_ConfirmCode(0, "", 80, FIELD_FLAGS)
    , fld_FileDate(0, "", 80, FIELD_FLAGS)
{
    // The registration order, 48 fields matching FIELD_COUNT, is the layout of the stored body, so
    // adding, dropping or reordering a registration changes how saved summaries are read.
    REGISTER_FIELD(fld_Currency);
    REGISTER_FIELD(fld_iCurrency);
    REGISTER_FIELD(fld_Amended);
    REGISTER_FIELD(fld_ClaimType);
    REGISTER_FIELD(fld_CorpName);
    REGISTER_FIELD(fld_BN1);
    REGISTER_FIELD(fld_BN2);
    REGISTER_FIELD(fld_PtnrName);
    REGISTER_FIELD(fld_PtnrType);
    REGISTER_FIELD(fld_PN1);
    REGISTER_FIELD(fld_PN2);
    REGISTER_FIELD(fld_addr_num);
    REGISTER_FIELD(fld_addr);
    REGISTER_FIELD(fld_city);
    REGISTER_FIELD(fld_prov);
    REGISTER_FIELD(fld_iProv);
    REGISTER_FIELD(fld_postcode);
    REGISTER_FIELD(fld_country);
    REGISTER_FIELD(fld_fromdate);
    REGISTER_FIELD(fld_todate);
    REGISTER_FIELD(fld_FirstTime);
    REGISTER_FIELD(fld_NumOfT106Slips);
    REGISTER_FIELD(fld_LastReportYEDate);
    REGISTER_FIELD(fld_TotalBoxI);
    REGISTER_FIELD(fld_GrossRev);
    REGISTER_FIELD(fld_NAICS_1);
    REGISTER_FIELD(fld_NAICS_2);
    REGISTER_FIELD(fld_NAICS_3);
    REGISTER_FIELD(fld_NAICS_4);
    REGISTER_FIELD(fld_ReqCompetentAssist);
    REGISTER_FIELD(fld_AssessForeignAdmin);
    REGISTER_FIELD(fld_TPMUsed);
    REGISTER_FIELD(fld_NonResiSlipsFiled);
    REGISTER_FIELD(fld_PrimAcct1);
    REGISTER_FIELD(fld_PrimAcct2);
    REGISTER_FIELD(fld_UnderExchange);
    REGISTER_FIELD(fld_NilConsideration);
    REGISTER_FIELD(fld_ContactFirstName);
    REGISTER_FIELD(fld_ContactLastName);
    REGISTER_FIELD(fld_ContactAreaCode);
    REGISTER_FIELD(fld_ContactPhone);
    REGISTER_FIELD(fld_CertName);
    REGISTER_FIELD(fld_CertDate);
    REGISTER_FIELD(fld_CertPosition);
    REGISTER_FIELD(fld_bSetStatus);
    REGISTER_FIELD(fld_FileStatus);
    REGISTER_FIELD(fld_ConfirmCode);
    REGISTER_FIELD(fld_FileDate);
}

TaxData_T106Summary::~TaxData_T106Summary() = default;

// Adds the summary's single page, tied to this form, and returns the number of pages added.
int TaxData_T106Summary::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T106Summary_tab1(1, this, parent));
    return 1;
}

// Only a corporation filer yields a record; before Calculate has defaulted the answer, an
// unanswered kind (-1) also returns null. The record carries the corporation name and the trimmed
// BN1 part alone, not the joined RC number.
EntityEntry* TaxData_T106Summary::deduceEntity()
{
    if (fld_ClaimType != CLAIM_CORPORATION)
        return nullptr;
    EntityEntry* entity = new EntityEntry(0);
    entity->update(CString(), fld_CorpName.m_val, EntityEntry::ENTITY_CORP, fld_BN1.GetTrimedString(), CString(),
                   CString(), CString(), CString(), CString(), CString());
    return entity;
}

int TaxData_T106Summary::Calculate()
{
    // A row outside its table (a damaged file) reads as the table's empty
    // record, so it gives an empty code.
    if (fld_iCurrency > 0)
        fld_Currency = Global_Currency_Info[fld_iCurrency].szCode;
    else
        fld_Currency.m_val.Empty();

    // An unanswered kind of filer becomes a corporation, so the getters, Validate and the exporter
    // see an answer rather than -1.
    if (fld_ClaimType < 0)
        fld_ClaimType = CLAIM_CORPORATION;
    // Clearing the other kind's name and number keeps entries from an earlier choice out of the
    // exported identity; switching back after a calculation leaves those fields to be entered
    // again.
    if (fld_ClaimType == CLAIM_CORPORATION) {
        fld_PtnrName.m_val.Empty();
        fld_PN1.m_val.Empty();
        fld_PN2.m_val.Empty();
    } else {
        fld_CorpName.m_val.Empty();
        fld_BN1.m_val.Empty();
        fld_BN2.m_val.Empty();
    }

    fld_prov = Global_Provs_Info[fld_iProv].szCode;
    return 0;
}

int TaxData_T106Summary::getTaxYear() const
{
    // The tax year is the calendar year in which the period ends, not the year it starts.
    return fld_todate.m_val.year();
}

void TaxData_T106Summary::getBusiNumber(CString& out) const
{
    // Spaces are kept: BN1 "123456789" and BN2 "0001" give "123456789RC0001", and an empty BN2
    // still gives "123456789RC".
    out = fld_BN1.m_val + QStringLiteral("RC") + fld_BN2.m_val;
}

void TaxData_T106Summary::getPtnrNumber(CString& out) const
{
    // Same joining with "RZ", e.g. "123456789RZ0001"; Validate checks the partnership number in
    // this joined form.
    out = fld_PN1.m_val + QStringLiteral("RZ") + fld_PN2.m_val;
}

void TaxData_T106Summary::getFilingNumber(CString& out) const
{
    // Any kind other than 0, including an unanswered -1 before Calculate, picks the partnership
    // number.
    if (fld_ClaimType == CLAIM_CORPORATION)
        getBusiNumber(out);
    else
        getPtnrNumber(out);
}

void TaxData_T106Summary::getFilingName(CString& out) const
{
    // As with the number, any value other than 0 selects the partnership's name.
    out = fld_ClaimType == CLAIM_CORPORATION ? fld_CorpName.m_val : fld_PtnrName.m_val;
}

int TaxData_T106Summary::Validate(unsigned char flag, std::list<CString>& messages)
{
    Q_UNUSED(flag);
    // Counting from the list's size on entry lets callers pass a list that already holds other
    // messages; only this call's additions are returned.
    const std::size_t before = messages.size();

    // Only a partnership's identity is checked here; a corporation's name and business number are
    // not.
    if (fld_ClaimType != CLAIM_CORPORATION) {
        // A name of blanks only counts as empty; a non-blank name must also pass CheckBusiName.
        if (fld_PtnrName.IsEmptyIfRemoveBlank() || !CheckBusiName(fld_PtnrName.m_val.toStdStringUTF8().c_str()))
            messages.push_back(
                CString::Formatted("%s in [%s] is empty or invalid.", "partnership's name", "Identification"));
        // -1 means the partnership type question was left unanswered.
        if (fld_PtnrType < 0)
            messages.push_back(CString::Formatted("Please answer %s.", "the partnership type"));
        CString number;
        getPtnrNumber(number);
        // The whole joined number, e.g. "123456789RZ0001", goes to CheckPartnershipID, so a bad
        // PN1 or PN2 gives the same single message.
        if (number.IsEmpty() || !CheckPartnershipID(number.toStdStringUTF8().c_str()))
            messages.push_back(
                CString::Formatted("%s in [%s] is empty or invalid.", "partnership's number", "Identification"));
    }

    // Built once because the Canadian and the US branches report a bad postal code with the same
    // text.
    const CString postcodeMessage = CString::Formatted(
        "Postal code %s should be in format of ANA NAN, leaving a space in the middle.", "in Identification");
    // An unknown or empty country ends the address checks. Province and postal code are checked
    // only for CAN or USA, compared without regard to case, and other accepted countries get no
    // postal-code check.
    if (!isT106CountryCode(fld_country)) {
        messages.push_back(CString::Formatted("%s is empty.", "The country code in Section I"));
    } else if (fld_country.m_val.CompareNoCase(QStringLiteral("CAN")) == 0) {
        // Row 0 of the province list means no province was chosen.
        if (fld_iProv < 1)
            messages.push_back(CString::Formatted("Please choose province %s.", "in Identification"));
        if (!CheckCAPostCode(fld_postcode.m_val.toStdStringUTF8().c_str()))
            messages.push_back(postcodeMessage);
    } else if (fld_country.m_val.CompareNoCase(QStringLiteral("USA")) == 0) {
        // A US postal code only has to be non-blank; its format is not checked.
        if (fld_postcode.IsEmptyIfRemoveBlank())
            messages.push_back(postcodeMessage);
    }

    // The return writes the slip count here from its slips, so 0 means the return holds no T106
    // slip.
    if (fld_NumOfT106Slips < 1.0)
        messages.push_back(CString("There should be at least one T106 slip inside for the filing."));

    appendIndustryCodeMessages(fld_NAICS_1, fld_NAICS_2, fld_NAICS_3, fld_NAICS_4, "%d in Section II", messages);

    // Since the method only appends, the size difference is exactly the number of findings from
    // this call.
    return int(messages.size() - before);
}

int TaxData_T106Summary::getXmlMapVars(FilingVarmap& vars)
{
    // The currency key is left out when no currency row is chosen (0); fld_Currency itself is the
    // code set by Calculate.
    if (fld_iCurrency > 0)
        vars["currency"] = fld_Currency.GetTrimedString().toXmlString();
    // "amended" appears only for an amended return, while sumAction is always set: "3" when
    // amended, "1" otherwise.
    if (fld_Amended)
        vars["amended"] = CString("1");
    vars["sumAction"] = CString(fld_Amended ? "3" : "1");

    // Exactly one of corppart and ptnrpart is set, so the template gets the identity block of the
    // chosen kind; an unanswered -1 exports the partnership block.
    if (fld_ClaimType == CLAIM_CORPORATION) {
        CString number;
        getBusiNumber(number);
        vars["corppart"] = CString::Formatted(
            "<t106:CorporationName>%s</t106:CorporationName><t106:BusinessNumber>%s</t106:BusinessNumber>",
            xmlText(fld_CorpName).toStdStringUTF8().c_str(), number.toXmlString().toStdStringUTF8().c_str());
    } else {
        CString number;
        getPtnrNumber(number);
        // PartnershipCode is the answer's list index plus one, e.g. the first type (0) exports 1;
        // an unanswered -1 would export 0.
        vars["ptnrpart"] = CString::Formatted(
            "<t106:PartnershipName>%s</t106:PartnershipName><t106:PartnershipNumber>%s</t106:PartnershipNumber>"
            "<t106:PartnershipCode>%d</t106:PartnershipCode>",
            xmlText(fld_PtnrName).toStdStringUTF8().c_str(), number.toXmlString().toStdStringUTF8().c_str(),
            fld_PtnrType.m_val + 1);
    }

    // Street number and street are joined with one space, e.g. "12" and "Main St" give "12 Main
    // St", then escaped as a whole.
    vars["street"] = CString(fld_addr_num.m_val + QLatin1Char(' ') + fld_addr.m_val).toXmlString();
    vars["city"] = xmlText(fld_city);
    // Exported straight from the table row for fld_iProv rather than from fld_prov, so it follows
    // the chosen row even if no calculation has run since the choice.
    vars["prov"] = CString(Global_Provs_Info[fld_iProv].szCode).toXmlString();
    vars["postcode"] = GetCARawPostcode(fld_postcode.m_val).toXmlString();
    vars["country"] = xmlText(fld_country);
    vars["startdate"] = GetDateStr(fld_fromdate, 2);
    vars["enddate"] = GetDateStr(fld_todate, 2);
    vars["bfirsttime"] = yesFlagText(fld_FirstTime);
    // lasttime is exported whenever the first-time answer is not yes, including when it is
    // unanswered.
    if (fld_FirstTime != CIntField::ANSWER_YES)
        vars["lasttime"] = GetDateStr(fld_LastReportYEDate, 2);
    vars["slipcount"] = wholeNumberText(fld_NumOfT106Slips);
    vars["totalboxI"] = wholeNumberText(fld_TotalBoxI);
    vars["grossrev"] = wholeNumberText(fld_GrossRev);

    // Keys are numbered from 1, so k picks industryCodes[k - 1]. A blank code gets no indu key at
    // all, e.g. filling only NAICS 1 and 3 gives indu1code and indu3code.
    const CStringField* const industryCodes[] = {&fld_NAICS_1, &fld_NAICS_2, &fld_NAICS_3, &fld_NAICS_4};
    for (int k = 1; k <= 4; ++k) {
        if (!industryCodes[k - 1]->IsEmptyIfRemoveBlank())
            vars[CString::Formatted("indu%dcode", k).toStdString()] = xmlText(*industryCodes[k - 1]);
    }

    vars["CompAuthInd"] = yesFlagText(fld_ReqCompetentAssist);
    vars["ForeignTaxAdmAsesInd"] = yesFlagText(fld_AssessForeignAdmin);
    vars["IntlAdvPriceInd"] = yesFlagText(fld_TPMUsed);
    vars["FileOtherInd"] = yesFlagText(fld_NonResiSlipsFiled);
    // Section 3: non-monetary and nil consideration.
    vars["NonMonetaryInd"] = yesFlagText(fld_UnderExchange);
    vars["NilConsiderationInd"] = yesFlagText(fld_NilConsideration);
    // The PrmAcct fragment exists only when other non-resident slips were filed. It always has its
    // PrimaryAccount wrapper, holding zero, one or two account numbers, with blank ones skipped.
    if (fld_NonResiSlipsFiled == CIntField::ANSWER_YES) {
        CString accounts("<t106:PrimaryAccount>");
        if (!fld_PrimAcct1.IsEmptyIfRemoveBlank())
            writeXMLString(accounts, "t106:PrimaryAccountNumber", fld_PrimAcct1.m_val, 0);
        if (!fld_PrimAcct2.IsEmptyIfRemoveBlank())
            accounts += QStringLiteral("<t106:PrimaryAccountNumber>") + xmlText(fld_PrimAcct2) +
                        QStringLiteral("</t106:PrimaryAccountNumber>");
        accounts += QStringLiteral("</t106:PrimaryAccount>");
        vars["PrmAcct"] = accounts;
    }

    vars["contactFN"] = xmlText(fld_ContactFirstName);
    vars["contactLN"] = xmlText(fld_ContactLastName);
    // An area code joins the number with a hyphen, e.g. "416" and "555 0100" give "416-555 0100";
    // an empty area code exports the number alone. The test is on the untrimmed text, so an area
    // code of blanks still counts as present.
    const CString phone = fld_ContactAreaCode.m_val.IsEmpty()
                              ? fld_ContactPhone.m_val
                              : CString(fld_ContactAreaCode.m_val + QLatin1Char('-') + fld_ContactPhone.m_val);
    vars["contactPhone"] = phone.toXmlString();
    vars["certName"] = xmlText(fld_CertName);
    vars["certDate"] = GetDateStr(fld_CertDate, 2);
    vars["certTitle"] = xmlText(fld_CertPosition);
    return 0;
}
