/*
 * Builds the program's fixed lookup tables of forms, slips, wizard forms and provinces, and
 * answers questions about form types and country and currency codes. The form and slip tables are
 * arrays of FORM_TYPE_LIMIT rows indexed by form type, filled once from short lists of known
 * entries, and every other row stays zero. Each table is wrapped in a LookupTable, so an index
 * outside it reads as an empty record, which getCountryCode and getCurrencyCode turn into -1.
 */
#include "GlobalTables.h"

namespace {

// Indexed by form type: built once from the list of known forms.
struct FormsIndex
{
    // Zero-filled, so a type code absent from the list reads as nFormType 0 with null names.
    FormInfo rows[FORM_TYPE_LIMIT] = {};

    FormsIndex()
    {
        static const FormInfo known[] = {
            {FORM_T1135, "T1135", "T1135 Foreign Income Verification Statement", "T1135New", "t1135"},
            {FORM_T1013, "T1013E", "T1013 Authorizing or Cancelling a Representative", "T1013New", "t1013"},
            {FORM_T1134, "T1134",
             "T1134 Information Return Relating to Controlled and Not-Controlled Foreign Affiliates", "T1134", "t1134"},
            {FORM_T1134_SUPP, "T1134Supp", "T1134 Supplement", "T1134Supplement", "t1134supp"},
            {FORM_T2200, "T2200", "T2200S Declaration of Conditions of Employment for Working at Home Due to COVID-19",
             "T2200Covid19", "t2200"},
            {FORM_T106_SUMMARY, "T106", "T106 Information Return of Non-Arm's Length Transactions with Non-Residents",
             "T106Summary", "t106sum"},
            {FORM_T106_SLIP, "T106Slip", "T106 Slip", "T106Slip", "t106slip"},
            {FORM_RC59, "RC59", "RC59 Business Consent for Offline Access", "RC59_e", "rc59"},
            {FORM_RC59X, "RC59X", "RC59X Cancel Business Consent or Delegated Authority", "RC59X_e", "rc59x"},
            {FORM_T1044, "T1044", "T1044 Non-Profit Organization (NPO) Information Return", "T1044", "t1044"},
            {FORM_T3010, "T3010", "T3010 Registered Charity Information Return", "T3010", "t3010"},
            {FORM_T183_TRUST, "T183Trust", "T183 Information Return for Electronic Filing of a Trust's Return",
             "T183Trust", "t183trust"},
            {FORM_NR5, "NR5",
             "NR5 Application by a Non-Resident of Canada for a Reduction in the Amount of Non-Resident Tax Required "
             "to be Withheld",
             "NR5", "nr5"},
            {FORM_SCH89, "T2SCH89", "T2 Schedule 89 Request for Capital Dividend Account Balance Verification", "Sch89",
             "t2sch89"},
            {FORM_T2054, "T2054", "T2054 Election for a Capital Dividend Under Subsection 83(2)", "T2054", "t2054"},
            {FORM_UHT2900, "UHT2900", "UHT-2900 Underused Housing Tax Return and Election Form", "UHT2900", "uht2900"},
        };
        // Each entry lands at its own type code, e.g. FORM_RC59 at row 184, so every code in the
        // list must stay below FORM_TYPE_LIMIT because rows is not bounds-checked here.
        for (const FormInfo& f : known)
            rows[f.nFormType] = f;
    }
};

const FormsIndex& formsIndex()
{
    // Built on the first call, so the Global_Forms_Info initializer below always sees the filled
    // rows.
    static const FormsIndex index;
    return index;
}

struct SlipsIndex
{
    // Only the two slip types have rows, and IsMultipleForm names the same two types.
    SlipInfo rows[FORM_TYPE_LIMIT] = {};

    SlipsIndex()
    {
        static const SlipInfo known[] = {
            {FORM_T1134_SUPP, "T1134 Supplement"},
            {FORM_T106_SLIP, "T106 Slip"},
        };
        for (const SlipInfo& s : known)
            rows[s.nSlipType] = s;
    }
};

const SlipsIndex& slipsIndex()
{
    static const SlipsIndex index;
    return index;
}

// The order is the stored index: a form keeps 9 for Ontario, so inserting a row shifts every saved
// choice after it.
const ProvInfo kProvs[] = {
    {"", ""},
    {"AB", "Alberta"},
    {"BC", "British Columbia"},
    {"MB", "Manitoba"},
    {"NB", "New Brunswick"},
    {"NL", "Newfoundland and Labrador"},
    {"NS", "Nova Scotia"},
    {"NT", "Northwest Territories"},
    {"NU", "Nunavut"},
    {"ON", "Ontario"},
    {"PE", "Prince Edward Island"},
    {"QC", "Quebec"},
    {"SK", "Saskatchewan"},
    {"YT", "Yukon"},
    {"AL", "Alabama"},
    {"AK", "Alaska"},
    {"AZ", "Arizona"},
    {"AR", "Arkansas"},
    {"CA", "California"},
    {"CO", "Colorado"},
    {"CT", "Connecticut"},
    {"DE", "Delaware"},
    {"DC", "District of Columbia"},
    {"FL", "Florida"},
    {"GA", "Georgia"},
    {"HI", "Hawaii"},
    {"ID", "Idaho"},
    {"IL", "Illinois"},
    {"IN", "Indiana"},
    {"IA", "Iowa"},
    {"KS", "Kansas"},
    {"KY", "Kentucky"},
    {"LA", "Louisiana"},
    {"ME", "Maine"},
    {"MD", "Maryland"},
    {"MA", "Massachusetts"},
    {"MI", "Michigan"},
    {"MN", "Minnesota"},
    {"MS", "Mississippi"},
    {"MO", "Missouri"},
    {"MT", "Montana"},
    {"NE", "Nebraska"},
    {"NV", "Nevada"},
    {"NH", "New Hampshire"},
    {"NJ", "New Jersey"},
    {"NM", "New Mexico"},
    {"NY", "New York"},
    {"NC", "North Carolina"},
    {"ND", "North Dakota"},
    {"OH", "Ohio"},
    {"OK", "Oklahoma"},
    {"OR", "Oregon"},
    {"PA", "Pennsylvania"},
    {"RI", "Rhode Island"},
    {"SC", "South Carolina"},
    {"SD", "South Dakota"},
    {"TN", "Tennessee"},
    {"TX", "Texas"},
    {"UT", "Utah"},
    {"VT", "Vermont"},
    {"VA", "Virginia"},
    {"WA", "Washington"},
    {"WV", "West Virginia"},
    {"WI", "Wisconsin"},
    {"WY", "Wyoming"},
};

} // namespace

const LookupTable<FormInfo> Global_Forms_Info(formsIndex().rows, FORM_TYPE_LIMIT);
const LookupTable<SlipInfo> Global_Slips_Info(slipsIndex().rows, FORM_TYPE_LIMIT);
// No rows: contains is false for every index, so each lookup returns the empty record.
const LookupTable<TaxWizardInfo> Global_TaxWizard_Info(nullptr, 0);
const LookupTable<ProvInfo> Global_Provs_Info(kProvs, int(sizeof kProvs / sizeof kProvs[0]));
// Shares kProvs with Global_Provs_Info, so both give the same record for every row.
const LookupTable<ProvInfo> Global2_Provs_Info(kProvs, int(sizeof kProvs / sizeof kProvs[0]));

bool IsMultipleForm(int formType)
{
    return formType == FORM_T106_SLIP || formType == FORM_T1134_SUPP;
}

bool IsSFDForm(int)
{
    return false;
}

namespace {

// A null code, as in the empty record of an out-of-range row, is read as empty and gives -1;
// otherwise the result is the code's length, e.g. 3 for a three-letter code.
int codeOf(CString& out, const char* code)
{
    out = CString(code ? code : "");
    if (out.IsEmpty())
        return -1;
    return out.GetLength();
}

} // namespace

int getCountryCode(CString& out, int countryIndex, int form)
{
    const CountryInfo& country = Global_Countries_Info[countryIndex];
    // Any form other than 2, not only 3, selects szCode3.
    return codeOf(out, form == 2 ? country.szCode2 : country.szCode3);
}

int getCurrencyCode(CString& out, int currencyIndex)
{
    // Folds the code's length into 0, so a caller learns only whether a code was found.
    return codeOf(out, Global_Currency_Info[currencyIndex].szCode) > 0 ? 0 : -1;
}
