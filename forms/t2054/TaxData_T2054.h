#pragma once

#include "common/CSersCorpForm.h"

#include "CDateField.h"
#include "CFloatField.h"
#include "FilingVarmap.h"

// The T2054 election for a capital dividend under subsection 83(2) (form type
// 196): the dividend and the CDA before it (Part 2), the dividends, eligible
// capital property, shareholders and policies behind it (Parts 3 to 7), and
// the late-filing penalty, Part III tax and amount owing it works out (Parts 8
// to 10).
//
// The fields are public; their order is the layout of the stored body. Table
// columns are arrays: fld_210[r - 1] is "fld_210_r".
class PARDEX3_EXPORT TaxData_T2054 : public CSersCorpForm
{
public:
    static constexpr int FIELD_COUNT = 176;
    static constexpr int PART3_ROWS = 10;
    static constexpr int PART4_ROWS = 5;
    static constexpr int PART5_ROWS = 5;
    static constexpr int PART6_ROWS = 10;

    TaxData_T2054();
    ~TaxData_T2054() override;

    // Appends pages 1, 2 and 3; returns 1.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // The excess amount, the Part 5 gains and totals, the late-filing
    // penalty, the Part III tax and the amount owing. Returns 0.
    int Calculate() override;
    // The corporation's name, the date of line 120 and the questions 150 and
    // 200; one message per finding, returns how many. The flag is not read.
    int Validate(unsigned char flag, std::list<CString>& messages) override;

    // 1, with the amount owing (10C) written into amount, when it is at least
    // 0.009; else 0 and amount untouched. As the last calculation left it.
    int hasPaymentDue(double& amount) const;

    // Appends the election's SERS FieldCode elements to xml, as the last
    // calculation left the fields; the map is not read. Returns 0.
    int getSERSXMLContent(CString& xml, FilingVarmap& vars);

    // Part 2, required information
    CFloatField fld_100;
    CFloatField fld_110;
    CFloatField fld_ExcessAmt;
    CDateField fld_120;
    CDateField fld_130;
    CDateField fld_140;
    CIntField fld_150;
    CIntField fld_200;

    // Part 3, capital dividends received from other corporations, rows 1 to 10
    std::array<CStringField, PART3_ROWS> fld_210;
    std::array<CStringField, PART3_ROWS> fld_220;
    std::array<CDateField, PART3_ROWS> fld_230;

    // Part 4, capital dividends from a trust, rows 1 to 5
    std::array<CStringField, PART4_ROWS> fld_250;
    std::array<CStringField, PART4_ROWS> fld_255;
    std::array<CDateField, PART4_ROWS> fld_260;

    // Part 5, eligible capital property, rows 1 to 5, and its totals
    std::array<CStringField, PART5_ROWS> fld_330;
    std::array<CStringField, PART5_ROWS> fld_331;
    std::array<CDateField, PART5_ROWS> fld_332;
    std::array<CFloatField, PART5_ROWS> fld_333;
    std::array<CFloatField, PART5_ROWS> fld_334;
    std::array<CFloatField, PART5_ROWS> fld_335;
    std::array<CFloatField, PART5_ROWS> fld_336;
    CFloatField fld_333_total;
    CFloatField fld_334_total;
    CFloatField fld_335_total;
    CFloatField fld_336_total;

    // Part 6, shareholders, rows 1 to 10
    std::array<CStringField, PART6_ROWS> fld_337;
    std::array<CStringField, PART6_ROWS> fld_338;
    std::array<CDateField, PART6_ROWS> fld_339;
    std::array<CFloatField, PART6_ROWS> fld_340;

    // Part 7, life insurance policies 1 (lines 350-355) and 2 (360-365)
    CStringField fld_350;
    CStringField fld_351;
    CStringField fld_352;
    CFloatField fld_353;
    CFloatField fld_354;
    CDateField fld_355;
    CStringField fld_360;
    CStringField fld_361;
    CStringField fld_362;
    CFloatField fld_363;
    CFloatField fld_364;
    CDateField fld_365;

    // Part 8, late-filing penalty
    CFloatField fld_Line100;
    CFloatField fld_8A;
    CFloatField fld_DueMonths;
    CFloatField fld_8B;
    CFloatField fld_8C;
    CFloatField fld_Months8D;
    CFloatField fld_8D;
    CFloatField fld_320;
    // Part 9, Part III tax
    CFloatField fld_9A;
    CFloatField fld_375;
    // Part 10, total payment
    CFloatField fld_LatePenalty;
    CFloatField fld_Part3Tax;
    CFloatField fld_B4F400;
    CFloatField fld_400;

    // Part 11, certification
    CStringField fld_960;
    CStringField fld_961;
    CDateField fld_963;
};
