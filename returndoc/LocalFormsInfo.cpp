#include "LocalFormsInfo.h"

const LocalFormInfo Local_Forms_Info[] = {
    {117, "E-Auth", false, "", false},
    {186, "T1044", false, "", false},
    {184, "RC59E", false, "", false},
    {185, "RC59XE", false, "", false},
    {187, "T3010", false, "", false},
    {182, "T106Summary", false, "", true},
    {177, "T1134", false, "", true},
    {178, "T1134Supplement", false, "", true},
    {101, "T1135", false, "", true},
    {195, "T2Sch89", true, "0089", true},
    {196, "T2054", true, "2054", true},
    {204, "UHT2900", true, "2900", true},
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
