/*
 * Writes the cancellation with the shared writer under prefix rc59x and passes null for both
 * telephones, so its content has no Telephone element.
 */
#include "TaxData_RC59X_e.h"

#include "Pardex2Xml.h"

TaxData_RC59X_e::TaxData_RC59X_e()
    : TaxData_RC59Base(FORM_RC59X)
{
}

TaxData_RC59X_e::~TaxData_RC59X_e() = default;

int TaxData_RC59X_e::getXMLContent(CString& xml) const
{
    return writeConsentXml(xml, "rc59x", "BusinessConsentCancellation", pardex2xml::NS_RC59X, nullptr, nullptr);
}
