/*
 * Holds the T1013 request and writes its XML. The constructor creates eighteen fields and
 * registers them in declaration order. getT1013XMLContent writes only the e-filer number, the four
 * taxpayer fields and the nine representative fields; the filing status, time, confirmation and
 * message are kept in the form but never written.
 */
#include "TaxData_T1013New.h"

#include "Pardex2Xml.h"
#include "XmlWriters.h"

#include <iterator>

namespace {
// The starting value of both telephone fields.
const char* const NO_PHONE = "(000)-0000000";
}

TaxData_T1013New::TaxData_T1013New()
    : CTaxData_Form(FORM_T1013)
    , fld_FirstName(0, "", 80, FIELD_FLAGS)
    , fld_LastName(0, "", 80, FIELD_FLAGS)
    , fld_Phone(0, NO_PHONE, 20, FIELD_FLAGS)
    , fld_GovID(0, "", 20, FIELD_FLAGS)
    , fld_EFileNum(0, "", 20, FIELD_FLAGS)
    , fld_RepID(0, "", 20, FIELD_FLAGS)
    , fld_RepFirstName(0, "", 80, FIELD_FLAGS)
    , fld_RepLastName(0, "", 80, FIELD_FLAGS)
    , fld_GroupID(0, "", 20, FIELD_FLAGS)
    , fld_GroupName(0, "", 175, FIELD_FLAGS)
    , fld_BusiNumber(0, "", 20, FIELD_FLAGS)
    , fld_BusiName(0, "", 175, FIELD_FLAGS)
    , fld_MailAddr(0, "", 160, FIELD_FLAGS)
    , fld_RepPhone(0, NO_PHONE, 20, FIELD_FLAGS)
    , fld_FilingStatus(0, 0, FIELD_ATTR_NONE)
    , fld_FilingTime(0, "", 40, FIELD_FLAGS)
    , fld_Confirmation(0, "", 80, FIELD_FLAGS)
    , fld_Message(0, "", 2000, FIELD_FLAGS)
{
    // The representative fields, RepID through RepPhone, are registered one after another here.
    REGISTER_FIELD(fld_FirstName);
    REGISTER_FIELD(fld_LastName);
    REGISTER_FIELD(fld_Phone);
    REGISTER_FIELD(fld_GovID);
    REGISTER_FIELD(fld_EFileNum);
    REGISTER_FIELD(fld_RepID);
    REGISTER_FIELD(fld_RepFirstName);
    REGISTER_FIELD(fld_RepLastName);
    REGISTER_FIELD(fld_GroupID);
    REGISTER_FIELD(fld_GroupName);
    REGISTER_FIELD(fld_BusiNumber);
    REGISTER_FIELD(fld_BusiName);
    REGISTER_FIELD(fld_MailAddr);
    REGISTER_FIELD(fld_RepPhone);
    REGISTER_FIELD(fld_FilingStatus);
    REGISTER_FIELD(fld_FilingTime);
    REGISTER_FIELD(fld_Confirmation);
    REGISTER_FIELD(fld_Message);
}

TaxData_T1013New::~TaxData_T1013New() = default;

int TaxData_T1013New::getT1013XMLContent(CString& xml, FilingVarmap& vars) const
{
    Q_UNUSED(vars);
    using pardex2xml::TextRow;
    // The elements follow the order of these tables, not the order of registration: the taxpayer's
    // SocialInsuranceNumber, taken from fld_GovID, comes first although that field is registered
    // fourth.
    const TextRow taxpayer[] = {{"t1013:SocialInsuranceNumber", &fld_GovID},
                                {"t1013:FirstName", &fld_FirstName},
                                {"t1013:LastName", &fld_LastName},
                                {"t1013:Telephone", &fld_Phone}};
    // FirstName, LastName and Telephone reuse the taxpayer's tag names; only the enclosing
    // Representative element tells them apart.
    const TextRow representative[] = {{"t1013:RepID", &fld_RepID},           {"t1013:FirstName", &fld_RepFirstName},
                                      {"t1013:LastName", &fld_RepLastName},  {"t1013:GroupID", &fld_GroupID},
                                      {"t1013:GroupName", &fld_GroupName},   {"t1013:BusinessNumber", &fld_BusiNumber},
                                      {"t1013:BusinessName", &fld_BusiName}, {"t1013:MailingAddress", &fld_MailAddr},
                                      {"t1013:Telephone", &fld_RepPhone}};
    pardex2xml::openContent(xml, "t1013:AuthorizationRequest", "t1013", pardex2xml::NS_T1013);
    // The e-filer number comes before the Taxpayer element, directly inside the root.
    writeXMLString(xml, "t1013:EfilerNumber", fld_EFileNum);
    writeXMLOpenTagString(xml, "t1013:Taxpayer");
    // std::size gives 4 here and 9 below at compile time, so the counts follow the tables when
    // rows are added or removed.
    pardex2xml::writeRows(xml, taxpayer, int(std::size(taxpayer)));
    writeXMLCloseTagString(xml, "t1013:Taxpayer");
    writeXMLOpenTagString(xml, "t1013:Representative");
    pardex2xml::writeRows(xml, representative, int(std::size(representative)));
    writeXMLCloseTagString(xml, "t1013:Representative");
    writeXMLCloseTagString(xml, "t1013:AuthorizationRequest");
    return 0;
}
