#pragma once

#include "TaxData_RC59Base.h"

// The RC59 business consent (form type 184): the shared business and
// representative fields, the representative's telephone right after them,
// then the business's telephone.
class PARDEX2_EXPORT TaxData_RC59_e : public TaxData_RC59Base
{
public:
    TaxData_RC59_e();
    ~TaxData_RC59_e() override;

    // Appends the consent: one element "rc59:BusinessConsent" declaring its namespace. Returns 0.
    int getXMLContent(CString& xml) const;

    CString getRepPhone() const { return fld_RepPhone; }
    void setRepPhone(const CString& text) { fld_RepPhone = text; }
    CString getPhone() const { return fld_Phone; }
    void setPhone(const CString& text) { fld_Phone = text; }

    CStringField fld_RepPhone;
    CStringField fld_Phone;
};
