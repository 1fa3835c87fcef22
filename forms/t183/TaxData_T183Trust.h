#pragma once

#include "common/pardex3_global.h"

#include "CBoolField.h"
#include "CDateField.h"
#include "CDateTimeField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FilingVarmap.h"

class QJsonObject;

// The T183 information return for the electronic filing of a trust's return
// (form type 191). It goes with a trust's T1135: the return adds it, fills
// fld_TN, fld_trust_name and fld_efilenum directly from the taxpayer and the
// preferences, and the T1135 filing takes the preparer's authorisation, the
// review contacts, the document control number and the e-signature from it.
//
// The fields are public and their registration order is the layout of the
// stored body; fld_ws_ESignedDate is declared last but registered right
// after fld_ws_bESigned.
class PARDEX3_EXPORT TaxData_T183Trust : public CTaxData_Form
{
public:
    static constexpr ENUMTYPE_FORM FORM_TYPE = FORM_T183_TRUST;
    static constexpr int FIELD_COUNT = 41;

    // The two digits of the tax year in front of every document control
    // number, and the tax year printed on the form.
    static constexpr const char* DCN_PREFIX = "24";
    static constexpr const char* TAX_YEAR = "2024";
    // The number of characters of the DCN after its prefix.
    static constexpr int CONTROL_NUMBER_LENGTH = 6;

    // fld_contactmethod and fld_contactmethod_post (-1: not answered).
    enum ContactMethod { CONTACT_PREPARER = 0, CONTACT_CLIENT = 1, CONTACT_NOT_APPLICABLE = 2 };

    TaxData_T183Trust();
    ~TaxData_T183Trust() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // A new tax year: the base's carry-over, then the DCN, the authorisation's
    // expiry date and the e-signature are cleared (its time stays).
    void ChangeToNewYearData(bool keep) override;
    // The country's name, the printed year, DCN and signature date and time;
    // a signature before 2011 or without a valid date loses its date part.
    // Returns 0.
    int Calculate() override;
    // Checks the electronic filer's data before the T1135 is filed; appends
    // one message per finding and returns how many. The sample e-filer
    // number K5802 skips every check. The flag is not read.
    int Validate(unsigned char flag, std::list<CString>& messages) override;

    // The document control number: the prefix and the first six characters
    // of fld_controlnum (fewer when it is shorter).
    void getDCN(CString& out) const;
    // Whether Calculate found an e-signature date to print.
    bool hasSignDate() const;

    // The trust's keys of the T1135 e-file request, each overwriting what the
    // map held; the expiry date and the e-signature's date and time only when
    // they apply, leaving the caller's values otherwise. The DCN is escaped
    // for XML; every other value is one the form makes.
    void fillT1135Varmap(FilingVarmap& vars) const;
    // The same facts as the preparer profile's JSON keys. The flag is not read.
    void toJsonProfData(unsigned char flag, QJsonObject& json) const;

    // Part A: the trust
    CStringField fld_TaxYearPrint;
    CBoolField fld_bFirstTime;
    CStringField fld_trust_name;
    CIntField fld_trust_prov; // row of the Canadian and US province list
    CIntField fld_trust_country; // row of Global_Countries_Info; Calculate names it
    CStringField fld_TN;
    CStringField fld_athlete_name;
    CStringField fld_trustee_name;
    CStringField fld_phone;
    CStringField fld_addr;
    CStringField fld_city;
    CIntField fld_prov; // row of the Canadian province list
    CIntField fld_country; // row of Global_Countries_Info
    CStringField fld_postcode;

    // Part B: amounts from the T3 return of the chosen type (0 T3, 1 T3-RCA,
    // 2 T3 ATH-IND, 3 T3M, 4 T3S). The total income is shown but neither
    // entered nor computed.
    CIntField fld_t3_type;
    CFloatField fld_t3_total_inc;
    CFloatField fld_t3_net_inc;
    CFloatField fld_t3_tax_inc;
    CFloatField fld_t3_payable;
    CFloatField fld_t3_credit;
    CFloatField fld_t3_bal;
    CFloatField fld_t3_XI3_payable;
    CFloatField fld_t3_taxOnInv;
    CFloatField fld_t3_rca_bal;
    CFloatField fld_t3_other_payable;
    CFloatField fld_t3_other_bal;

    // Part C and the authorisation: the electronic filer
    CStringField fld_efiler;
    CStringField fld_efilenum;
    CStringField fld_RepID;
    CBoolField fld_represent;
    CDateField fld_expirydate;
    CIntField fld_contactmethod; // ContactMethod
    CIntField fld_contactmethod_post; // ContactMethod

    // Part D: the DCN after its prefix, and the e-filer number with the DCN
    // for printing
    CStringField fld_controlnum;
    CStringField fld_DCNPrint;

    // Part E: legal representative and e-signature
    CStringField fld_LegalRepName2;
    CBoolField fld_ws_bESigned;
    CStringField fld_ws_ESignedReturnReqID;
    CStringField fld_printSignDate; // "yyyyMMdd"
    CStringField fld_printSignTime; // "HHmmss"
    CDateTimeField fld_ws_ESignedDate;
};
