#include "TaxData_UHT2900.h"

#include "EntityEntry.h"
#include "GlobalTables.h"
#include "common/SersFieldCodeWriters.h"
#include "TaxForm_UHT2900_tab1.h"
#include "TaxForm_UHT2900_tab2.h"
#include "TaxForm_UHT2900_tab3.h"
#include "TaxForm_UHT2900_tab4.h"
#include "TaxForm_UHT2900_tab5.h"
#include "TaxForm_UHT2900_tab6.h"

// The nine repeated 270/275 rows take ids of the row times 100000 plus the line: row 3 uses 300270
// and 300275.
TaxData_UHT2900::TaxData_UHT2900()
    : CTaxData_Form(FORM_TYPE)
    , fld_Amended(0, 0)
    , fld_Year(0, "", 4, FIELD_FLAGS)
    , fld_LegalName(0, "", 80, FIELD_FLAGS)
    , fld_001(1, "", 20, FIELD_FLAGS)
    , fld_address(0, "", 80, FIELD_FLAGS)
    , fld_iprovince(0, 0, 0)
    , fld_iCountryCode(0, 0, 0)
    , fld_PostalCode(0, "", 80, FIELD_FLAGS)
    , fld_phone(0, "(000)-0000000", 20, FIELD_FLAGS)
    , fld_phone_ext(0, "", 6, FIELD_FLAGS)
    , fld_PersonName(0, "", 80, FIELD_FLAGS)
    , fld_FirmName(0, "", 80, FIELD_FLAGS)
    , fld_026(26, "", 80, FIELD_FLAGS)
    , fld_027(27, 0, 0)
    , fld_029(29, 0, 0)
    , fld_028(28, "", 80, FIELD_FLAGS)
    , fld_030(30, "(000)-0000000", 20, FIELD_FLAGS)
    , fld_031(31, "", 6, FIELD_FLAGS)
    , fld_iCtzCountry(0, 0, 0)
    , fld_110(110, CIntField::UNANSWERED, 0, 0, FIELD_FLAGS)
    , fld_115(115, "", 15, FIELD_FLAGS)
    , fld_120(120, CIntField::UNANSWERED, 0, 0, FIELD_FLAGS)
    , fld_125(125, "", 9, FIELD_FLAGS)
    , fld_200(200, "", 120, FIELD_FLAGS)
    , fld_210(210, 0, 0)
    , fld_220(220, "", 7, FIELD_FLAGS)
    , fld_230(230, "", 120, FIELD_FLAGS)
    , fld_235(235, "", 40, FIELD_FLAGS)
    , fld_240(240, 0)
    , fld_241(241, 0)
    , fld_242(242, 0)
    , fld_243(243, 0)
    , fld_244(244, 0)
    , fld_245(245, 0)
    , fld_260(260, "", 4, FIELD_FLAGS)
    , fld_261(261, 0)
    , fld_262(262, 0)
    , fld_263(263, 0)
    , fld_265(0.0, 265, false, FIELD_FLAGS)
    , fld_270_1(100270, "", 120, FIELD_FLAGS)
    , fld_275_1(0.0, 100275, false, FIELD_FLAGS)
    , fld_270_2(200270, "", 120, FIELD_FLAGS)
    , fld_275_2(0.0, 200275, false, FIELD_FLAGS)
    , fld_270_3(300270, "", 120, FIELD_FLAGS)
    , fld_275_3(0.0, 300275, false, FIELD_FLAGS)
    , fld_270_4(400270, "", 120, FIELD_FLAGS)
    , fld_275_4(0.0, 400275, false, FIELD_FLAGS)
    , fld_270_5(500270, "", 120, FIELD_FLAGS)
    , fld_275_5(0.0, 500275, false, FIELD_FLAGS)
    , fld_270_6(600270, "", 120, FIELD_FLAGS)
    , fld_275_6(0.0, 600275, false, FIELD_FLAGS)
    , fld_270_7(700270, "", 120, FIELD_FLAGS)
    , fld_275_7(0.0, 700275, false, FIELD_FLAGS)
    , fld_270_8(800270, "", 120, FIELD_FLAGS)
    , fld_275_8(0.0, 800275, false, FIELD_FLAGS)
    , fld_270_9(900270, "", 120, FIELD_FLAGS)
    , fld_275_9(0.0, 900275, false, FIELD_FLAGS)
    , fld_280(0.0, 280)
    , fld_285(0.0, 285)
    , fld_TaxableValue(false, 0.0, 0, true, 0, 0, FIELD_FLAGS)
    , fld_300(300, CIntField::UNANSWERED, 0, 0, FIELD_FLAGS)
    , fld_305(0.0, 305)
    , fld_310(310, CIntField::UNANSWERED, 0, 0, FIELD_FLAGS)
    , fld_315(315, CIntField::UNANSWERED, 0, 0, FIELD_FLAGS)
    , fld_320(320, CIntField::UNANSWERED, 0, 0, FIELD_FLAGS)
    , fld_325(325, CIntField::UNANSWERED, 0, 0, FIELD_FLAGS)
    , fld_330(330, "", 100, FIELD_FLAGS)
    , fld_335(335, "", 9, FIELD_FLAGS)
    , fld_345(345, CIntField::UNANSWERED, 0, 0, FIELD_FLAGS)
    , fld_355(355, CIntField::UNANSWERED, 0, 0, FIELD_FLAGS)
    , fld_360(360, CIntField::UNANSWERED, 0, 0, FIELD_FLAGS)
    , fld_405(405, CIntField::UNANSWERED, 0, 0, FIELD_FLAGS)
    , fld_415(415, 0)
    , fld_425(425, 0)
    , fld_505(505, CIntField::UNANSWERED, 0, 0, FIELD_FLAGS)
    , fld_510(510, 0)
    , fld_515(0.0, 515)
    , fld_520(520, 0)
    , fld_525(0.0, 525)
    , fld_530(530, 0)
    , fld_535(0.0, 535)
    , fld_540(540, 0)
    , fld_545(0.0, 545)
    , fld_547(0.0, 547)
    , fld_550(false, 0.0, 550, true, 0, 0, FIELD_FLAGS)
    , fld_605(605, CIntField::UNANSWERED, 0, 0, FIELD_FLAGS)
    , fld_620(620, 0)
    , fld_625(625, 0)
    , fld_630(630, 0)
    , fld_635(635, 0)
    , fld_640(640, 0)
    , fld_642(642, 0)
    , fld_643(643, 0)
    , fld_645(645, 0)
    , fld_647(647, 0)
    , fld_648(648, 0)
    , fld_650(650, 0)
    , fld_655(655, 0)
    , fld_660(660, 0)
    , fld_665(665, 0)
    , fld_670(670, 0)
    , fld_675(675, 0)
    , fld_680(680, 0)
    , fld_705(705, CIntField::UNANSWERED, 0, 0, FIELD_FLAGS)
    , fld_715(0.0, 715)
    , fld_720(720, 0)
    , fld_8A(0.0, 0)
    , fld_OwnerPcnt(0.0, 0)
    , fld_TaxableAmount(false, 0.0, 0, true, 0, 0, FIELD_FLAGS)
    , fld_375_a(false, 0.0, 0, true, 0, 0, FIELD_FLAGS)
    , fld_375(0.0, 375)
    , fld_400(false, 0.0, 400, true, 0, 0, FIELD_FLAGS)
    , fld_960(960, "", 120, FIELD_FLAGS)
    , fld_961(961, "", 80, FIELD_FLAGS)
    , fld_963(963, 0)
{
    // Registration follows the initializer list exactly, including 029 before 028.
    REGISTER_FIELD(fld_Amended);
    REGISTER_FIELD(fld_Year);
    REGISTER_FIELD(fld_LegalName);
    REGISTER_FIELD(fld_001);
    REGISTER_FIELD(fld_address);
    REGISTER_FIELD(fld_iprovince);
    REGISTER_FIELD(fld_iCountryCode);
    REGISTER_FIELD(fld_PostalCode);
    REGISTER_FIELD(fld_phone);
    REGISTER_FIELD(fld_phone_ext);
    REGISTER_FIELD(fld_PersonName);
    REGISTER_FIELD(fld_FirmName);
    REGISTER_FIELD(fld_026);
    REGISTER_FIELD(fld_027);
    REGISTER_FIELD(fld_029);
    REGISTER_FIELD(fld_028);
    REGISTER_FIELD(fld_030);
    REGISTER_FIELD(fld_031);
    REGISTER_FIELD(fld_iCtzCountry);
    REGISTER_FIELD(fld_110);
    REGISTER_FIELD(fld_115);
    REGISTER_FIELD(fld_120);
    REGISTER_FIELD(fld_125);
    REGISTER_FIELD(fld_200);
    REGISTER_FIELD(fld_210);
    REGISTER_FIELD(fld_220);
    REGISTER_FIELD(fld_230);
    REGISTER_FIELD(fld_235);
    REGISTER_FIELD(fld_240);
    REGISTER_FIELD(fld_241);
    REGISTER_FIELD(fld_242);
    REGISTER_FIELD(fld_243);
    REGISTER_FIELD(fld_244);
    REGISTER_FIELD(fld_245);
    REGISTER_FIELD(fld_260);
    REGISTER_FIELD(fld_261);
    REGISTER_FIELD(fld_262);
    REGISTER_FIELD(fld_263);
    REGISTER_FIELD(fld_265);
    // Nine row pairs, each a 270 text followed by its 275 amount.
    REGISTER_FIELD(fld_270_1);
    REGISTER_FIELD(fld_275_1);
    REGISTER_FIELD(fld_270_2);
    REGISTER_FIELD(fld_275_2);
    REGISTER_FIELD(fld_270_3);
    REGISTER_FIELD(fld_275_3);
    REGISTER_FIELD(fld_270_4);
    REGISTER_FIELD(fld_275_4);
    REGISTER_FIELD(fld_270_5);
    REGISTER_FIELD(fld_275_5);
    REGISTER_FIELD(fld_270_6);
    REGISTER_FIELD(fld_275_6);
    REGISTER_FIELD(fld_270_7);
    REGISTER_FIELD(fld_275_7);
    REGISTER_FIELD(fld_270_8);
    REGISTER_FIELD(fld_275_8);
    REGISTER_FIELD(fld_270_9);
    REGISTER_FIELD(fld_275_9);
    REGISTER_FIELD(fld_280);
    REGISTER_FIELD(fld_285);
    REGISTER_FIELD(fld_TaxableValue);
    REGISTER_FIELD(fld_300);
    REGISTER_FIELD(fld_305);
    REGISTER_FIELD(fld_310);
    REGISTER_FIELD(fld_315);
    REGISTER_FIELD(fld_320);
    REGISTER_FIELD(fld_325);
    REGISTER_FIELD(fld_330);
    REGISTER_FIELD(fld_335);
    REGISTER_FIELD(fld_345);
    REGISTER_FIELD(fld_355);
    REGISTER_FIELD(fld_360);
    REGISTER_FIELD(fld_405);
    REGISTER_FIELD(fld_415);
    REGISTER_FIELD(fld_425);
    REGISTER_FIELD(fld_505);
    REGISTER_FIELD(fld_510);
    REGISTER_FIELD(fld_515);
    REGISTER_FIELD(fld_520);
    REGISTER_FIELD(fld_525);
    REGISTER_FIELD(fld_530);
    REGISTER_FIELD(fld_535);
    REGISTER_FIELD(fld_540);
    REGISTER_FIELD(fld_545);
    REGISTER_FIELD(fld_547);
    REGISTER_FIELD(fld_550);
    REGISTER_FIELD(fld_605);
    REGISTER_FIELD(fld_620);
    REGISTER_FIELD(fld_625);
    REGISTER_FIELD(fld_630);
    REGISTER_FIELD(fld_635);
    REGISTER_FIELD(fld_640);
    REGISTER_FIELD(fld_642);
    REGISTER_FIELD(fld_643);
    REGISTER_FIELD(fld_645);
    REGISTER_FIELD(fld_647);
    REGISTER_FIELD(fld_648);
    REGISTER_FIELD(fld_650);
    REGISTER_FIELD(fld_655);
    REGISTER_FIELD(fld_660);
    REGISTER_FIELD(fld_665);
    REGISTER_FIELD(fld_670);
    REGISTER_FIELD(fld_675);
    REGISTER_FIELD(fld_680);
    REGISTER_FIELD(fld_705);
    REGISTER_FIELD(fld_715);
    REGISTER_FIELD(fld_720);
    REGISTER_FIELD(fld_8A);
    REGISTER_FIELD(fld_OwnerPcnt);
    REGISTER_FIELD(fld_TaxableAmount);
    REGISTER_FIELD(fld_375_a);
    REGISTER_FIELD(fld_375);
    REGISTER_FIELD(fld_400);
    REGISTER_FIELD(fld_960);
    REGISTER_FIELD(fld_961);
    REGISTER_FIELD(fld_963);
}

TaxData_UHT2900::~TaxData_UHT2900() = default;

int TaxData_UHT2900::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    // Pages are appended in order 1 to 6; the return is 1 in every case.
    pages.push_back(new TaxForm_UHT2900_tab1(1, this, parent));
    pages.push_back(new TaxForm_UHT2900_tab2(2, this, parent));
    pages.push_back(new TaxForm_UHT2900_tab3(3, this, parent));
    pages.push_back(new TaxForm_UHT2900_tab4(4, this, parent));
    pages.push_back(new TaxForm_UHT2900_tab5(5, this, parent));
    pages.push_back(new TaxForm_UHT2900_tab6(6, this, parent));
    return 1;
}

EntityEntry* TaxData_UHT2900::deduceEntity()
{
    // The entity is not deleted here; the caller receives the only pointer to it.
    EntityEntry* entity = new EntityEntry(0);
    // Only the legal name, the corporate kind and the trimmed field 001 are supplied; every other
    // text argument is blank.
    entity->update(CString(), fld_LegalName.m_val, EntityEntry::ENTITY_CORP, fld_001.GetTrimedString(), CString(),
                   CString(), CString(), CString(), CString(), CString());
    return entity;
}

int TaxData_UHT2900::Calculate()
{
    // The larger of 280 and 285: 500,000 and 650,000 give 650,000, and when they are equal 280 is
    // kept.
    fld_TaxableValue.m_val = fld_280.m_val;
    if (fld_285.m_val > fld_280.m_val)
        fld_TaxableValue.m_val = fld_285.m_val;

    // Line 705 Yes: the fair market value of line 715 replaces 2A.
    const double taxableValue = fld_705 == CIntField::ANSWER_YES ? fld_715.m_val : fld_TaxableValue.m_val;
    // 8A and the ownership percentage are copies for display; the calculation reads the local
    // value and fld_265 directly.
    fld_8A.m_val = taxableValue;
    fld_OwnerPcnt.m_val = fld_265.m_val;
    // The percentage is a whole number: 650,000 at 50 gives 325,000.
    fld_TaxableAmount = taxableValue * fld_265.m_val / 100.0;
    fld_375_a.m_val = fld_TaxableAmount.m_val;
    // Negative values or percentages give a negative 8C; no tax is owed below 0.
    const double tax = fld_375_a.m_val * TAX_RATE;
    fld_375.m_val = tax < 0.0 ? 0.0 : tax;
    return 0;
}

int TaxData_UHT2900::Validate(unsigned char flag, std::list<CString>& messages)
{
    // Appends nothing and returns 0, so the return never reports a problem.
    Q_UNUSED(flag);
    Q_UNUSED(messages);
    return 0;
}

int TaxData_UHT2900::getSERSXMLContent(CString& out, FilingVarmap& vars)
{
    Q_UNUSED(vars);
    // The 010 element is written only for an amended return; otherwise nothing for 010 appears.
    if (fld_Amended.m_val)
        writeSersYesNo(out, "010", true, 0);
    // Only identification lines are written: the contact, the 026 to 031 block, the answers and
    // the computed tax are not filed here.
    writeSersStringField(out, "012", fld_Year, 0);
    writeSersStringField(out, "002", fld_LegalName, 0);
    writeSersStringField(out, "001", fld_001, 0);
    writeSersStringField(out, "017", fld_address, 0);
    // A row outside the table (a damaged file) has no code, so no element.
    writeSersFieldCode(out, "018", Global2_Provs_Info[fld_iprovince].szCode, 0);
    writeSersPhoneField(out, "022", fld_phone, 0);
    writeSersStringField(out, "023", fld_phone_ext, 0);
    writeSersStringField(out, "024", fld_FirmName, 0);
    // Returns 0 whatever was written.
    return 0;
}
