#pragma once

#include "pardex2_global.h"

#include "CStringField.h"
#include "CTaxData_Form.h"

// What the RC59 business consent and its cancellation, the RC59X, share: the
// business, the software code it is filed with and the representative. The
// representative fields come last, so a derived form that adds a field of
// its own to the representative (the RC59's telephone) registers it first.
class PARDEX2_EXPORT TaxData_RC59Base : public CTaxData_Form
{
public:
    ~TaxData_RC59Base() override;

    CString getBusinessNumber() const { return fld_BusinessNumber; }
    void setBusinessNumber(const CString& text) { fld_BusinessNumber = text; }
    CString getBusinessName() const { return fld_BusinessName; }
    void setBusinessName(const CString& text) { fld_BusinessName = text; }
    CString getSoftwareCode() const { return fld_SoftwareCode; }
    void setSoftwareCode(const CString& text) { fld_SoftwareCode = text; }

    CString getRepID() const { return fld_RepID; }
    void setRepID(const CString& text) { fld_RepID = text; }
    CString getRepName() const { return fld_RepName; }
    void setRepName(const CString& text) { fld_RepName = text; }
    CString getGroupID() const { return fld_GroupID; }
    void setGroupID(const CString& text) { fld_GroupID = text; }
    CString getGroupName() const { return fld_GroupName; }
    void setGroupName(const CString& text) { fld_GroupName = text; }
    CString getRepBusiNumber() const { return fld_RepBusiNumber; }
    void setRepBusiNumber(const CString& text) { fld_RepBusiNumber = text; }
    CString getRepBusiName() const { return fld_RepBusiName; }
    void setRepBusiName(const CString& text) { fld_RepBusiName = text; }

    CStringField fld_BusinessNumber;
    CStringField fld_BusinessName;
    CStringField fld_SoftwareCode;
    CStringField fld_RepID;
    CStringField fld_RepName;
    CStringField fld_GroupID;
    CStringField fld_GroupName;
    CStringField fld_RepBusiNumber;
    CStringField fld_RepBusiName;

protected:
    explicit TaxData_RC59Base(ENUMTYPE_FORM formType);

    // Appends the form's content: one element "<prefix>:<element>" declaring
    // the namespace, with the business (its telephone when given), the
    // software code and the representative (the representative's telephone
    // when given). Returns 0.
    int writeConsentXml(CString& xml, const char* prefix, const char* element, const char* ns,
                        const CStringField* phone, const CStringField* repPhone) const;
};
