#pragma once

#include "pardex3_global.h"

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

#include <QDate>

// The T1134 summary (form type 177): the reporting entity, its taxation year
// and the count of supplements. The rest of the form's fields join it as the
// form is built out.
class PARDEX3_EXPORT TaxData_T1134 : public CTaxData_Form
{
public:
    TaxData_T1134();
    ~TaxData_T1134() override;

    // The year of fld_todate; 0 without a valid date.
    int getTaxYear() const;
    // The reporting entity's number by fld_ClaimType: 1 the business number,
    // 2 the trust number, 3 the partnership number, any other value the SIN;
    // each part as stored.
    void getFilingNumber(CString& out) const;
    // fld_BN1 + "RC" + fld_BN2, as stored.
    void getBusiNumber(CString& out) const;
    // fld_PN1 + "RZ" + fld_PN2, as stored.
    void getPtnrNumber(CString& out) const;
    // The reporting entity's name by fld_ClaimType: 1 the corporation's,
    // 2 the trust's, 3 the partnership's; any other value the individual's
    // first name, initial and last name, blanks trimmed, one space between.
    void getFilingName(CString& out) const;

    void setWsEntType(int type) { fld_ws_entType = type; }
    int getClaimType() const { return fld_ClaimType; }
    void setClaimType(int kind) { fld_ClaimType = kind; }
    bool isAmended() const { return fld_Amended; }
    CString getSIN() const { return fld_SIN; }
    void setSIN(const CString& text) { fld_SIN = text; }
    CString getFirstName() const { return fld_firstname; }
    void setFirstName(const CString& text) { fld_firstname = text; }
    CString getLastName() const { return fld_lastname; }
    void setLastName(const CString& text) { fld_lastname = text; }
    CString getBN1() const { return fld_BN1; }
    void setBN1(const CString& text) { fld_BN1 = text; }
    CString getBN2() const { return fld_BN2; }
    void setCorpName(const CString& text) { fld_CorpName = text; }
    CString getPN1() const { return fld_PN1; }
    CString getPN2() const { return fld_PN2; }
    CString getTrustName() const { return fld_trust_name; }
    CString getTrustNumber() const { return fld_trust_number; }
    void setAddr(const CString& text) { fld_addr = text; }
    void setPostcode(const CString& text) { fld_postcode = text; }
    QDate getFromDate() const { return fld_fromdate; }
    QDate getToDate() const { return fld_todate; }
    void setNumOfT1134Supps(double count) { fld_NumOfT1134Supps = count; }

    CIntField fld_ws_entType;
    CBoolField fld_Amended;
    CIntField fld_ClaimType;
    CStringField fld_firstname;
    CStringField fld_lastname;
    CStringField fld_initial;
    CStringField fld_SIN;
    CStringField fld_CorpName;
    CStringField fld_BN1;
    CStringField fld_BN2;
    CStringField fld_trust_name;
    CStringField fld_trust_number;
    CStringField fld_PtnrName;
    CStringField fld_PN1;
    CStringField fld_PN2;
    CStringField fld_addr;
    CStringField fld_postcode;
    CDateField fld_fromdate;
    CDateField fld_todate;
    CFloatField fld_NumOfT1134Supps;
};
