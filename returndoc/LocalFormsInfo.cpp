#include "LocalFormsInfo.h"

#include "GlobalTables.h"

const LocalFormInfo Local_Forms_Info[] = {
    {FORM_T1013, "E-Auth", false, "", false},
    {FORM_T1044, "T1044", false, "", false},
    {FORM_RC59, "RC59E", false, "", false},
    {FORM_RC59X, "RC59XE", false, "", false},
    {FORM_T3010, "T3010", false, "", false},
    {FORM_T106_SUMMARY, "T106Summary", false, "", true},
    {FORM_T1134, "T1134", false, "", true},
    {FORM_T1134_SUPP, "T1134Supplement", false, "", true},
    {FORM_T1135, "T1135", false, "", true},
    {FORM_SCH89, "T2Sch89", true, "0089", true},
    {FORM_T2054, "T2054", true, "2054", true},
    {FORM_UHT2900, "UHT2900", true, "2900", true},
    // The end row holds no texts, so nothing can take it for a form.
    {0, nullptr, false, nullptr, false},
};

namespace {

// The member of the form type's row, or the value for a type without one.
// The walk stops at the end row before comparing, so type 0 never finds it.
template <typename T>
T lookup(int formType, T LocalFormInfo::*member, T absent)
{
    for (const LocalFormInfo* row = Local_Forms_Info; row->nFormType != 0; ++row) {
        if (row->nFormType == formType)
            return row->*member;
    }
    return absent;
}

} // namespace

const char* getFormShortName(int formType)
{
    return lookup(formType, &LocalFormInfo::szShortName, "NoName");
}

bool isSersForm(int formType)
{
    return lookup(formType, &LocalFormInfo::bSersForm, false);
}

const char* getSersFormCode(int formType)
{
    return lookup(formType, &LocalFormInfo::szSersCode, "");
}

bool isPdfFromReturnFile(int formType)
{
    return lookup(formType, &LocalFormInfo::bPdfFromReturnFile, true);
}
