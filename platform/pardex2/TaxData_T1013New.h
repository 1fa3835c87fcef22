#pragma once

#include "pardex2_global.h"

#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FilingVarmap.h"

// The T1013 request to authorize or cancel a representative (form type 117):
// the taxpayer, the representative and the preparer's e-filer number, and
// the outcome of its online filing. The representative fields are
// consecutive, in the order of the representative preferences, so the
// program can copy those preferences into them one after the other.
class PARDEX2_EXPORT TaxData_T1013New : public CTaxData_Form
{
public:
    TaxData_T1013New();
    ~TaxData_T1013New() override;

    CString getFirstName() const { return fld_FirstName; }
    void setFirstName(const CString& text) { fld_FirstName = text; }
    CString getLastName() const { return fld_LastName; }
    void setLastName(const CString& text) { fld_LastName = text; }
    CString getPhone() const { return fld_Phone; }
    void setPhone(const CString& text) { fld_Phone = text; }
    CString getGovID() const { return fld_GovID; }
    void setGovID(const CString& text) { fld_GovID = text; }
    CString getEFileNum() const { return fld_EFileNum; }
    void setEFileNum(const CString& text) { fld_EFileNum = text; }

    CString getRepID() const { return fld_RepID; }
    void setRepID(const CString& text) { fld_RepID = text; }
    CString getRepFirstName() const { return fld_RepFirstName; }
    void setRepFirstName(const CString& text) { fld_RepFirstName = text; }
    CString getRepLastName() const { return fld_RepLastName; }
    void setRepLastName(const CString& text) { fld_RepLastName = text; }
    CString getGroupID() const { return fld_GroupID; }
    void setGroupID(const CString& text) { fld_GroupID = text; }
    CString getGroupName() const { return fld_GroupName; }
    void setGroupName(const CString& text) { fld_GroupName = text; }
    CString getBusiNumber() const { return fld_BusiNumber; }
    void setBusiNumber(const CString& text) { fld_BusiNumber = text; }
    CString getBusiName() const { return fld_BusiName; }
    void setBusiName(const CString& text) { fld_BusiName = text; }
    CString getMailAddr() const { return fld_MailAddr; }
    void setMailAddr(const CString& text) { fld_MailAddr = text; }
    CString getRepPhone() const { return fld_RepPhone; }
    void setRepPhone(const CString& text) { fld_RepPhone = text; }

    // Appends the request: one element "t1013:AuthorizationRequest" declaring
    // its namespace, with the e-filer number, the taxpayer and the
    // representative. vars is neither read nor written. Returns 0.
    int getT1013XMLContent(CString& xml, FilingVarmap& vars) const;

    int getFilingStatus() const { return fld_FilingStatus; }
    void setFilingStatus(int status) { fld_FilingStatus = status; }
    CString getFilingTime() const { return fld_FilingTime; }
    void setFilingTime(const CString& text) { fld_FilingTime = text; }
    CString getConfirmation() const { return fld_Confirmation; }
    void setConfirmation(const CString& text) { fld_Confirmation = text; }
    CString getMessage() const { return fld_Message; }
    void setMessage(const CString& text) { fld_Message = text; }

    CStringField fld_FirstName;
    CStringField fld_LastName;
    CStringField fld_Phone;
    CStringField fld_GovID;
    CStringField fld_EFileNum;
    CStringField fld_RepID;
    CStringField fld_RepFirstName;
    CStringField fld_RepLastName;
    CStringField fld_GroupID;
    CStringField fld_GroupName;
    CStringField fld_BusiNumber;
    CStringField fld_BusiName;
    CStringField fld_MailAddr;
    CStringField fld_RepPhone;
    CIntField fld_FilingStatus;
    CStringField fld_FilingTime;
    CStringField fld_Confirmation;
    CStringField fld_Message;
};
