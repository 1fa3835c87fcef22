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
#include "T1134FieldList.h"
#include "T1134NamesSearch.h"

#include <QDate>

#include <map>
#include <string>

// The field class of each kind of the summary's field record
// (T1134FieldList.h).
#define T1134_FIELD_CLASS_S CStringField
#define T1134_FIELD_CLASS_Q CIntField
#define T1134_FIELD_CLASS_X CIntField
#define T1134_FIELD_CLASS_B CBoolField
#define T1134_FIELD_CLASS_P CPercentField
#define T1134_FIELD_CLASS_A CFloatField
#define T1134_FIELD_CLASS_C CFloatField
#define T1134_FIELD_CLASS_D3 CDateField
#define T1134_FIELD_CLASS_D0 CDateField
#define T1134_DECLARE_FIELD(kind, name, length) T1134_FIELD_CLASS_##kind name;

// The T1134 summary (form type 177), the main form of a T1134 return: the
// reporting entity and its taxation year (Section 1), the person to contact
// and the certification (Section 2), the filing status the preparer records,
// and the organizational structure (Section 3, Parts A to E). The return
// holds one supplement (form type 178) per foreign affiliate; it copies the
// reporting entity into them and the count of supplements back here.
//
// The fields are public: the return reads and writes some of them directly,
// and the pages find their widgets by the fields' names. Their order is the
// layout of the summary's stored body.
class PARDEX3_EXPORT TaxData_T1134 : public CTaxData_Form
{
public:
    static constexpr ENUMTYPE_FORM FORM_TYPE = FORM_T1134;
    static constexpr int FIELD_COUNT = 398;

    // fld_ClaimType: the kind of reporting entity.
    enum ClaimType { CLAIM_INDIVIDUAL = 0, CLAIM_CORPORATION = 1, CLAIM_TRUST = 2, CLAIM_PARTNERSHIP = 3 };
    // fld_OneEntOrGrp: filed for one reporting entity or for a related group.
    enum FiledFor { FILED_FOR_ONE_ENTITY = 0, FILED_FOR_GROUP = 1 };
    // isClaimType's argument that every filer passes.
    static constexpr int ANY_CLAIM_TYPE = 100;
    // The rows of the repeated tables.
    static constexpr int GROUP_ROWS = 3; // Part A tables i) to iv)
    static constexpr int PART_B_ROWS = 5;
    static constexpr int CHART_ROWS = 5; // Part C tables i) and ii)
    static constexpr int PARTNER_ROWS = 3; // Part C tables iii) and iv)
    static constexpr int AFFILIATE_ROWS = 3; // Parts D and E

    TaxData_T1134();
    ~TaxData_T1134() override;

    // The summary's pages, appended in order; returns 1.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // An individual or corporation filer as a new taxpayer record (owned by
    // the caller), its number trimmed; null for a trust, a partnership or an
    // unanswered kind, whose return is found in the taxpayer list instead.
    EntityEntry* deduceEntity() override;
    // Empties the name and number of every kind of filer not chosen, then, on
    // a form filed for one entity, puts the filer's number into Part B row 1;
    // returns 0.
    int Calculate() override;
    // Six checks in order (filer kind, NAICS codes, period, short years, the
    // questions of each Part B row with an account number, the chart), one
    // "Please answer ..." message per finding; returns how many it appended.
    // The flag is not read.
    int Validate(unsigned char flag, std::list<CString>& messages) override;

    // Adds the summary's account numbers (Part B) and foreign-affiliate names
    // (Part C tables i, ii's other affiliate and iv, Parts D and E) to the
    // names search, in that order; returns the number of affiliates the
    // search then holds.
    int _composeFrgnAffNamesMap(struct_t1134_names_search& search);

    // The summary's share of the T1134 e-file request. The template part
    // "t1134part1", expanded with getXmlMapVars's keys, opens the return and
    // the summary elements and holds everything before Section 3; then
    // getXmlContent appends Section 3 and closes the summary. Both use the
    // request's names search: getXmlMapVars composes the summary's names into
    // it (after the supplements' names), everything later only looks numbers
    // up. Every text from the user is escaped for XML exactly once, in a map
    // value or by the element writers.

    // The keys of "t1134part1" (at most 25); returns 0.
    int getXmlMapVars(FilingVarmap& vars, struct_t1134_names_search& search);
    // Section 3 Parts A to E, then the summary's closing tag; returns 0.
    int getXmlContent(CString& out, struct_t1134_names_search& search);
    // Part A, the group members, only on a form filed for a group; returns 0.
    int xml_Content_Sec3PartA(CString& out, struct_t1134_names_search& search);
    // Part B; returns the number of rows written.
    int xml_Content_Sec3PartB(CString& out);
    // Parts C, D and E; each returns 0.
    int xml_Content_Sec3PartC(CString& out, struct_t1134_names_search& search);
    int xml_Content_Sec3PartD(CString& out, struct_t1134_names_search& search);
    int xml_Content_Sec3PartE(CString& out, struct_t1134_names_search& search);
    // The group-list fragment: each Part B account number, numbered from 1
    // like the Part B rows; returns 0.
    int xml_FillGroupList(CString& out);
    // The foreign-affiliate list fragment: every entry of the map in key
    // order with its number; returns 0.
    static int xml_FillFrgnAffList(std::map<std::string, struct_frgn_aff_name_seqid>& affiliates, CString& out);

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

    bool isIndividual() const { return fld_ClaimType == CLAIM_INDIVIDUAL; }
    bool isCorp() const { return fld_ClaimType == CLAIM_CORPORATION; }
    bool isTrust() const { return fld_ClaimType == CLAIM_TRUST; }
    bool isPartnership() const { return fld_ClaimType == CLAIM_PARTNERSHIP; }
    // By taxpayer entity type (EntityEntry: 1 person, 2 corporation,
    // 4 partnership, 8 trust); ANY_CLAIM_TYPE is always true, any other
    // value false.
    bool isClaimType(int entityType) const;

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
    void setTrustNumber(const CString& text) { fld_trust_number = text; }
    CString getPN1() const { return fld_PN1; }
    CString getPN2() const { return fld_PN2; }
    void setPN1(const CString& text) { fld_PN1 = text; }
    void setPN2(const CString& text) { fld_PN2 = text; }
    CString getTrustName() const { return fld_trust_name; }
    CString getTrustNumber() const { return fld_trust_number; }
    void setAddr(const CString& text) { fld_addr = text; }
    void setPostcode(const CString& text) { fld_postcode = text; }
    QDate getFromDate() const { return fld_fromdate; }
    QDate getToDate() const { return fld_todate; }
    void setNumOfT1134Supps(double count) { fld_NumOfT1134Supps = count; }

    T1134_FIELDS(T1134_DECLARE_FIELD)
};
