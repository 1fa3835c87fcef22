#pragma once

#include "CString.h"
#include "tessary_global.h"

// Fixed lookup tables shared by the forms and the program. A form stores a
// list choice as the row index into one of these tables; any index that is not
// a row (a damaged file, an old value) reads as the table's empty record, so a
// lookup never reads outside the table.

template <typename Record>
class LookupTable
{
public:
    constexpr LookupTable(const Record* rows, int count)
        : m_rows(rows)
        , m_count(count)
    {
    }

    int size() const { return m_count; }
    bool contains(int row) const { return row >= 0 && row < m_count; }
    const Record& operator[](int row) const { return contains(row) ? m_rows[row] : s_empty; }

private:
    const Record* m_rows;
    int m_count;
    static const Record s_empty;
};

template <typename Record>
const Record LookupTable<Record>::s_empty = {};

// One form type of the program. The table is indexed by form type code.
struct FormInfo
{
    int nFormType; // 0 for a code that names no form
    const char* szShortCode; // short code used in file names and requests
    const char* szLongName; // the name shown to the user
    const char* szDevName1; // developer export: class name
    const char* szDevName2; // developer export: description name; empty = not exported
};

// One kind of slip: a form of which a return holds one per recipient or
// affiliate. The table is indexed by form type.
struct SlipInfo
{
    int nSlipType; // 0 for a code that names no slip
    const char* szDescription; // the name shown to the user
};

// One form of the program's guided questionnaires (wizard forms). The
// table is indexed by form type; the program has no such form.
struct TaxWizardInfo
{
    int nFormType;
    const char* szDescription;
};

// What a form is, which decides the table that names it: a slip is named by
// Global_Slips_Info, a wizard form by Global_TaxWizard_Info, a tax form by
// the long name of Global_Forms_Info.
enum FormKind { FORM_KIND_SLIP = 1, FORM_KIND_TAX = 2, FORM_KIND_WIZARD = 3 };

// Row 0 is the "none chosen" row. Rows 1 to 13 are Canada's provinces and
// territories; the US states follow for the lists that offer both.
struct ProvInfo
{
    const char* szCode; // two-letter postal abbreviation
    const char* szName;
};

struct CurrencyInfo
{
    const char* szCode; // ISO 4217 code
    const char* szName;
};

struct CountryInfo
{
    const char* szCode3; // ISO 3166-1 alpha-3
    const char* szCode2; // ISO 3166-1 alpha-2
    const char* szName;
};

// The form type codes (ENUMTYPE_FORM) of every form the program knows.
enum FormType : int {
    FORM_T1135 = 101,
    FORM_T1013 = 117,
    FORM_T1134 = 177,
    FORM_T1134_SUPP = 178,
    FORM_T2200 = 180,
    FORM_T106_SUMMARY = 182,
    FORM_T106_SLIP = 183,
    FORM_RC59 = 184,
    FORM_RC59X = 185,
    FORM_T1044 = 186,
    FORM_T3010 = 187,
    FORM_T183_TRUST = 191,
    FORM_NR5 = 194,
    FORM_SCH89 = 195,
    FORM_T2054 = 196,
    FORM_UHT2900 = 204,
};

// Highest form type code the tables know of, plus one.
constexpr int FORM_TYPE_LIMIT = 256;

extern TESSARY_EXPORT const LookupTable<FormInfo> Global_Forms_Info;
extern TESSARY_EXPORT const LookupTable<SlipInfo> Global_Slips_Info;
extern TESSARY_EXPORT const LookupTable<TaxWizardInfo> Global_TaxWizard_Info;
extern TESSARY_EXPORT const LookupTable<ProvInfo> Global_Provs_Info;
// The same province table under the name the SERS writers know it by.
extern TESSARY_EXPORT const LookupTable<ProvInfo> Global2_Provs_Info;
extern TESSARY_EXPORT const LookupTable<CurrencyInfo> Global_Currency_Info;
extern TESSARY_EXPORT const LookupTable<CountryInfo> Global_Countries_Info;

// Number of rows of Global_Provs_Info that are Canadian (row 0 included).
constexpr int CANADIAN_PROV_ROWS = 14;

// Whether a return may hold several forms of this type (slips, supplements).
TESSARY_EXPORT bool IsMultipleForm(int formType);
// Whether the type is a slip-summary-of-data form that the netfile writer
// passes over; none of the program's forms is one.
TESSARY_EXPORT bool IsSFDForm(int formType);

// The code of a country-list row: form 2 gives the two-letter code, any other
// form (the e-file writers pass 3) the three-letter one. Returns the code's
// length (greater than 0); -1, with out emptied, when the row names no
// country (row 0, the "none chosen" row, or a row outside the table).
TESSARY_EXPORT int getCountryCode(CString& out, int countryIndex, int form);
// The ISO 4217 code of a currency-list row into out; returns 0, or -1 (out
// emptied) when the row names no currency.
TESSARY_EXPORT int getCurrencyCode(CString& out, int currencyIndex);
