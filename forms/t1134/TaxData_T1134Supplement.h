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
#include "T1134SupplementFieldList.h"

#include <QDate>

struct struct_t1134_names_search;

// The field class and constructor arguments of each kind of the supplement's
// field record (T1134SupplementFieldList.h).
#define T1134S_CLASS_question CIntField
#define T1134S_ARGS_question -1, FIELD_ATTR_NONE
#define T1134S_CLASS_choice CIntField
#define T1134S_ARGS_choice -1, FIELD_ATTR_NONE
#define T1134S_CLASS_country CIntField
#define T1134S_ARGS_country 0, 0, FIELD_ATTR_NONE
#define T1134S_CLASS_currency CIntField
#define T1134S_ARGS_currency 0, 0, FIELD_ATTR_NONE
#define T1134S_CLASS_status CIntField
#define T1134S_ARGS_status 0, 0, FIELD_ATTR_NONE
#define T1134S_CLASS_amount CFloatField
#define T1134S_ARGS_amount 0.0, 0
#define T1134S_CLASS_number CFloatField
#define T1134S_ARGS_number 0.0, 0
#define T1134S_CLASS_total CFloatField
#define T1134S_ARGS_total false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FLAGS
#define T1134S_CLASS_percent CPercentField
#define T1134S_ARGS_percent 0.0, 0, false, FIELD_FLAGS
#define T1134S_CLASS_check CBoolField
#define T1134S_ARGS_check 0, 0
#define T1134S_CLASS_period CDateField
#define T1134S_ARGS_period 0, FIELD_ATTR_PERIOD
#define T1134S_CLASS_date CDateField
#define T1134S_ARGS_date 0, FIELD_ATTR_NONE
#define T1134S_CLASS_text4 CStringField
#define T1134S_ARGS_text4 0, "", 4, FIELD_FLAGS
#define T1134S_CLASS_text6 CStringField
#define T1134S_ARGS_text6 0, "", 6, FIELD_FLAGS
#define T1134S_CLASS_text9 CStringField
#define T1134S_ARGS_text9 0, "", 9, FIELD_FLAGS
#define T1134S_CLASS_text10 CStringField
#define T1134S_ARGS_text10 0, "", 10, FIELD_FLAGS
#define T1134S_CLASS_text20 CStringField
#define T1134S_ARGS_text20 0, "", 20, FIELD_FLAGS
#define T1134S_CLASS_text30 CStringField
#define T1134S_ARGS_text30 0, "", 30, FIELD_FLAGS
#define T1134S_CLASS_text80 CStringField
#define T1134S_ARGS_text80 0, "", 80, FIELD_FLAGS
#define T1134S_CLASS_text100 CStringField
#define T1134S_ARGS_text100 0, "", 100, FIELD_FLAGS
#define T1134S_CLASS_text125 CStringField
#define T1134S_ARGS_text125 0, "", 125, FIELD_FLAGS
#define T1134S_CLASS_text175 CStringField
#define T1134S_ARGS_text175 0, "", 175, FIELD_FLAGS
#define T1134S_CLASS_text8192 CStringField
#define T1134S_ARGS_text8192 0, "", 8192, FIELD_FLAGS

// One T1134 supplement (form type 178): what the reporting entity reports on
// one foreign affiliate. A T1134 return holds one T1134 summary and, behind
// it, one supplement per affiliate. The return numbers the supplements and
// copies the reporting entity into them (the setters below) before it
// calculates them.
//
// The fields are public members, declared and registered in the order of
// T1134SupplementFieldList.h, which is the layout of the stored body.
class PARDEX3_EXPORT TaxData_T1134Supplement : public CTaxData_Form
{
public:
    static constexpr ENUMTYPE_FORM FORM_TYPE = FORM_T1134_SUPP;
    static constexpr int FIELD_COUNT = 579;

    TaxData_T1134Supplement();
    ~TaxData_T1134Supplement() override;

    // Appends the supplement's pages, numbered from 1, after what the list
    // holds; returns 1.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // Normalises the action and the reason for deletion and computes the
    // nine gross revenue totals and the FAPI and FACL totals; returns 0.
    int Calculate() override;
    // Checks the affiliate's identification and the Part IV question,
    // appending one message per finding; returns how many it appended and
    // changes nothing. The flag is not read.
    int Validate(unsigned char flag, std::list<CString>& messages) override;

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
    void setTrustName(const CString& text) { fld_trust_name = text; }
    void setTrustNumber(const CString& text) { fld_trust_number = text; }
    void setFromDate(const QDate& date) { fld_fromdate = date; }
    void setToDate(const QDate& date) { fld_todate = date; }
    // The affiliate's name, which the e-file request numbers.
    CStringField& getForeignNameField() { return fld_sec1_partA_foreignName; }

    // E-file variables of the supplement's share of a T1134 request, for the
    // template part "t1134supppart1": the header, the affiliate's
    // identification and Sections 1 to 3. Sequence numbers are looked up in
    // the request's names search, which the summary has completed; neither
    // the search nor the supplement changes. Keys are set, never cleared:
    // the caller passes a fresh map. Returns 0.
    int getXmlMapVarsPart1(struct_t1134_names_search& search, FilingVarmap& vars);
    // Part III (nature of income of a controlled affiliate), for
    // "t1134supppart2": NO_PART_III with the map untouched unless the
    // affiliate is controlled (answered yes), else 0.
    int getXmlMapVarsPart2(struct_t1134_names_search& search, FilingVarmap& vars);
    // Part IV (disclosure), for "t1134supppart3"; returns 0.
    int getXmlMapVarsPart3(FilingVarmap& vars);

    // getXmlMapVarsPart2: the affiliate is not controlled, it has no Part III.
    static constexpr int NO_PART_III = 110;

#define T1134S_DECLARE(kind, name) T1134S_CLASS_##kind name;
    T1134_SUPPLEMENT_FIELDS(T1134S_DECLARE)
#undef T1134S_DECLARE
};
