#pragma once

#include "TaxData_RC59Base.h"

// The RC59X cancellation of a business consent (form type 185): the shared
// business and representative fields only.
class PARDEX2_EXPORT TaxData_RC59X_e : public TaxData_RC59Base
{
public:
    TaxData_RC59X_e();
    ~TaxData_RC59X_e() override;

    // Appends the cancellation: one element "rc59x:BusinessConsentCancellation" declaring its namespace. Returns 0.
    int getXMLContent(CString& xml) const;
};
