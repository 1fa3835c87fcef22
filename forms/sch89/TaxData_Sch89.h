#pragma once

#include "common/CSersCorpForm.h"

#include "CDateField.h"
#include "CFloatField.h"
#include "FilingVarmap.h"

// The T2 Schedule 89 (form type 195), a corporation's request for a capital
// dividend account (CDA) balance verification: the predecessor and detail
// lines of Part 2, the eligible capital property, dividends and policies of
// Parts 3 to 6, and the CDA balance worked out in Part 7.
//
// The fields are public; their order is the layout of the stored body. Table
// columns are arrays: fld_084[r - 1] is "fld_084_r".
class PARDEX3_EXPORT TaxData_Sch89 : public CSersCorpForm
{
public:
    static constexpr int FIELD_COUNT = 384;
    static constexpr int PART2A_ROWS = 12;
    static constexpr int PART2B_ROWS = 15;
    static constexpr int PART3_ROWS = 10;
    static constexpr int PART4_ROWS = 15;
    static constexpr int PART5_ROWS = 5;

    TaxData_Sch89();
    ~TaxData_Sch89() override;

    // Appends pages 1, 2 and 3; returns 1.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // Column totals of Parts 2A and 2B and the Part 7 amounts; a negative
    // line 400 becomes 0. Returns 0.
    int Calculate() override;
    // The corporation's name, the date of line 003 and the questions 004 and
    // 005; one message per finding, returns how many. The flag is not read.
    int Validate(unsigned char flag, std::list<CString>& messages) override;

    using CTaxData_Form::WriteNetfile;
    // Does nothing; nothing calls it.
    virtual void WriteNetfile(unsigned char flag, std::map<int, STRUCT_NETFILE_TIA_FIELD_TYPE>& fields, FILE* file,
                              int& count);

    // Appends the schedule's SERS FieldCode elements to xml, as the last
    // calculation left the fields; the map is not read. Returns 0.
    int getSERSXMLContent(CString& xml, FilingVarmap& vars);

    // Lines 003 to 005
    CDateField fld_003;
    CIntField fld_004;
    CIntField fld_005;

    // Part 2A, predecessor corporations, rows 1 to 12
    std::array<CStringField, PART2A_ROWS> fld_080;
    std::array<CDateField, PART2A_ROWS> fld_082;
    std::array<CFloatField, PART2A_ROWS> fld_084;
    std::array<CFloatField, PART2A_ROWS> fld_086;
    std::array<CFloatField, PART2A_ROWS> fld_088;
    std::array<CFloatField, PART2A_ROWS> fld_090;
    std::array<CFloatField, PART2A_ROWS> fld_092;
    std::array<CFloatField, PART2A_ROWS> fld_094;
    CFloatField fld_084_total;
    CFloatField fld_086_total;
    CFloatField fld_088_total;
    CFloatField fld_090_total;
    CFloatField fld_092_total;
    CFloatField fld_094_total;

    // Part 2B, the filing corporation, rows 1 to 15
    std::array<CDateField, PART2B_ROWS> fld_100;
    std::array<CFloatField, PART2B_ROWS> fld_110;
    std::array<CFloatField, PART2B_ROWS> fld_120;
    std::array<CFloatField, PART2B_ROWS> fld_130;
    std::array<CFloatField, PART2B_ROWS> fld_140;
    std::array<CFloatField, PART2B_ROWS> fld_150;
    std::array<CFloatField, PART2B_ROWS> fld_160;
    CFloatField fld_110_total;
    CFloatField fld_120_total;
    CFloatField fld_130_total;
    CFloatField fld_140_total;
    CFloatField fld_150_total;
    CFloatField fld_160_total;

    // Part 3, eligible capital property: Section A and Section B, rows 1 to 10
    std::array<CDateField, PART3_ROWS> fld_200;
    std::array<CFloatField, PART3_ROWS> fld_210;
    std::array<CFloatField, PART3_ROWS> fld_220;
    std::array<CDateField, PART3_ROWS> fld_250;
    std::array<CFloatField, PART3_ROWS> fld_261;
    std::array<CFloatField, PART3_ROWS> fld_262;
    std::array<CFloatField, PART3_ROWS> fld_270;

    // Part 4, capital dividends from corporations, rows 1 to 15
    std::array<CStringField, PART4_ROWS> fld_300;
    std::array<CStringField, PART4_ROWS> fld_310;
    std::array<CDateField, PART4_ROWS> fld_320;

    // Part 5, capital dividends from trusts, rows 1 to 5
    std::array<CStringField, PART5_ROWS> fld_330;
    std::array<CStringField, PART5_ROWS> fld_335;
    std::array<CDateField, PART5_ROWS> fld_340;

    // Part 6, life insurance policies 1 (lines 350-355) and 2 (360-365)
    CStringField fld_insured_individual_name;
    CStringField fld_beneficiary_name;
    CStringField fld_policy_num;
    CFloatField fld_ACB;
    CFloatField fld_total_net_proceeds;
    CDateField fld_policy_redemption_date;
    CStringField fld_insured_individual_name2;
    CStringField fld_beneficiary_name2;
    CStringField fld_policy_num2;
    CFloatField fld_ACB2;
    CFloatField fld_total_net_proceeds2;
    CDateField fld_policy_redemption_date2;

    // Part 7, the CDA balance: 7A to 7G and lines 400 to 430
    CFloatField fld_LineA;
    CFloatField fld_LineB;
    CFloatField fld_400;
    CFloatField fld_400_after;
    CFloatField fld_410;
    CFloatField fld_410_after;
    CFloatField fld_7E;
    CFloatField fld_420;
    CFloatField fld_420_after;
    CFloatField fld_7G;
    CFloatField fld_430;
};
