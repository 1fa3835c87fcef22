#pragma once

#include "pardex3_global.h"

#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

#include <QDate>

// One T1134 supplement (form type 178), one per foreign affiliate: its place
// among the return's supplements and the reporting entity copied from the
// T1134 summary. The rest of the form's fields join it as the form is built
// out.
class PARDEX3_EXPORT TaxData_T1134Supplement : public CTaxData_Form
{
public:
    TaxData_T1134Supplement();
    ~TaxData_T1134Supplement() override;

    // Each stores the value and does nothing else; an empty text clears.
    void setSumStatus(int status) { fld_sumStatus = status; }
    void setIndexSlip(int n) { fld_indexSlip = double(n); }
    void setTotalSlips(int n) { fld_TotalSlips = double(n); }
    void setClaimType(int kind) { fld_ClaimType = kind; }
    void setSIN(const CString& text) { fld_SIN = text; }
    void setFirstName(const CString& text) { fld_firstname = text; }
    void setLastName(const CString& text) { fld_lastname = text; }
    void setBN1(const CString& text) { fld_BN1 = text; }
    void setBN2(const CString& text) { fld_BN2 = text; }
    void setPN1(const CString& text) { fld_PN1 = text; }
    void setPN2(const CString& text) { fld_PN2 = text; }
    void setFromDate(const QDate& date) { fld_fromdate = date; }
    void setToDate(const QDate& date) { fld_todate = date; }

    CIntField fld_sumStatus;
    CFloatField fld_indexSlip;
    CFloatField fld_TotalSlips;
    CIntField fld_ClaimType;
    CStringField fld_firstname;
    CStringField fld_lastname;
    CStringField fld_SIN;
    CStringField fld_BN1;
    CStringField fld_BN2;
    CStringField fld_PN1;
    CStringField fld_PN2;
    CDateField fld_fromdate;
    CDateField fld_todate;
};
