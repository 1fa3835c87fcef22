/*
 * Adds two telephone fields to the shared consent fields, both starting at NO_PHONE, and writes
 * the business phone and the representative phone into those parts of the XML.
 */
#include "TaxData_RC59_e.h"

#include "Pardex2Xml.h"

namespace {
const char* const NO_PHONE = "(000)-0000000";
}

TaxData_RC59_e::TaxData_RC59_e()
    : TaxData_RC59Base(FORM_RC59)
    , fld_RepPhone(0, NO_PHONE, 20, FIELD_FLAGS)
    , fld_Phone(0, NO_PHONE, 20, FIELD_FLAGS)
{
    // The representative's phone is registered before the business phone, after the base fields.
    REGISTER_FIELD(fld_RepPhone);
    REGISTER_FIELD(fld_Phone);
}

TaxData_RC59_e::~TaxData_RC59_e() = default;

int TaxData_RC59_e::getXMLContent(CString& xml) const
{
    return writeConsentXml(xml, "rc59", "BusinessConsent", pardex2xml::NS_RC59, &fld_Phone, &fld_RepPhone);
}
