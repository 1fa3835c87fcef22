#pragma once

#include "common/pardex3_global.h"

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FilingVarmap.h"

// The UHT-2900 underused housing tax return (form type 204) for one
// residential property in Canada. Questions hold -1 unanswered, 0 Yes, 1 No;
// list choices the row of the province or country list; percentages are
// counted in percent.
//
// The fields are public: for a corporation taxpayer the program writes the
// owner's number, name, address and postal code itself. Their order is the
// layout of the form's stored body and never changes.
class PARDEX3_EXPORT TaxData_UHT2900 : public CTaxData_Form
{
public:
    static constexpr ENUMTYPE_FORM FORM_TYPE = FORM_UHT2900;
    static constexpr int FIELD_COUNT = 115;
    static constexpr int OWNER_ROWS = 9;
    // Line 375: the tax is 1 % of the taxable amount.
    static constexpr double TAX_RATE = 0.01;

    TaxData_UHT2900();
    ~TaxData_UHT2900() override;

    // Appends the six pages, numbered 1 to 6, after those already listed;
    // returns 1.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // The owner as a new corporation record (owned by the caller), whatever
    // the owner is: the legal name as stored, the number trimmed.
    EntityEntry* deduceEntity() override;
    // The taxable value (2A) and Part 8: 8A, 8B, 8C, its copy on the tax line
    // and the tax (375); returns 0. Nothing is rounded; a negative tax is 0.
    int Calculate() override;
    // The form has nothing to check: appends nothing and returns 0.
    int Validate(unsigned char flag, std::list<CString>& messages) override;

    // The identification lines as SERS FieldCode elements, appended to out;
    // vars is neither read nor written. Returns 0.
    int getSERSXMLContent(CString& out, FilingVarmap& vars);

    // Amended flag and year; Part 1: identification
    CBoolField fld_Amended;
    CStringField fld_Year;
    CStringField fld_LegalName;
    CStringField fld_001;
    CStringField fld_address;
    CIntField fld_iprovince;
    CIntField fld_iCountryCode;
    CStringField fld_PostalCode;
    CStringField fld_phone;
    CStringField fld_phone_ext;
    CStringField fld_PersonName;
    CStringField fld_FirmName;
    CStringField fld_026;
    CIntField fld_027;
    CIntField fld_029;
    CStringField fld_028;
    CStringField fld_030;
    CStringField fld_031;
    CIntField fld_iCtzCountry;
    CIntField fld_110;
    CStringField fld_115;
    CIntField fld_120;
    CStringField fld_125;

    // Part 2: the residential property, its other owners and its values
    CStringField fld_200;
    CIntField fld_210;
    CStringField fld_220;
    CStringField fld_230;
    CStringField fld_235;
    CBoolField fld_240;
    CBoolField fld_241;
    CBoolField fld_242;
    CBoolField fld_243;
    CBoolField fld_244;
    CBoolField fld_245;
    CStringField fld_260;
    CBoolField fld_261;
    CBoolField fld_262;
    CBoolField fld_263;
    CPercentField fld_265;
    CStringField fld_270_1;
    CPercentField fld_275_1;
    CStringField fld_270_2;
    CPercentField fld_275_2;
    CStringField fld_270_3;
    CPercentField fld_275_3;
    CStringField fld_270_4;
    CPercentField fld_275_4;
    CStringField fld_270_5;
    CPercentField fld_275_5;
    CStringField fld_270_6;
    CPercentField fld_275_6;
    CStringField fld_270_7;
    CPercentField fld_275_7;
    CStringField fld_270_8;
    CPercentField fld_275_8;
    CStringField fld_270_9;
    CPercentField fld_275_9;
    CFloatField fld_280;
    CFloatField fld_285;
    CFloatField fld_TaxableValue;

    // Part 3: multiple residential properties and the spouses' election
    CIntField fld_300;
    CFloatField fld_305;
    CIntField fld_310;
    CIntField fld_315;
    CIntField fld_320;
    CIntField fld_325;
    CStringField fld_330;
    CStringField fld_335;
    CIntField fld_345;
    CIntField fld_355;
    CIntField fld_360;

    // Parts 4 and 5: exemptions (line 550 is shown but nothing sets it)
    CIntField fld_405;
    CBoolField fld_415;
    CBoolField fld_425;
    CIntField fld_505;
    CBoolField fld_510;
    CFloatField fld_515;
    CBoolField fld_520;
    CFloatField fld_525;
    CBoolField fld_530;
    CFloatField fld_535;
    CBoolField fld_540;
    CFloatField fld_545;
    CFloatField fld_547;
    CFloatField fld_550;

    // Part 6: other exemptions
    CIntField fld_605;
    CBoolField fld_620;
    CBoolField fld_625;
    CBoolField fld_630;
    CBoolField fld_635;
    CBoolField fld_640;
    CDateField fld_642;
    CDateField fld_643;
    CBoolField fld_645;
    CDateField fld_647;
    CDateField fld_648;
    CBoolField fld_650;
    CBoolField fld_655;
    CBoolField fld_660;
    CBoolField fld_665;
    CBoolField fld_670;
    CBoolField fld_675;
    CBoolField fld_680;

    // Part 7: fair market value; Part 8: the tax (line 400 is shown but
    // nothing sets it); Part 9: certification
    CIntField fld_705;
    CFloatField fld_715;
    CDateField fld_720;
    CFloatField fld_8A;
    CFloatField fld_OwnerPcnt;
    CFloatField fld_TaxableAmount;
    CFloatField fld_375_a;
    CFloatField fld_375;
    CFloatField fld_400;
    CStringField fld_960;
    CStringField fld_961;
    CDateField fld_963;
};
