#pragma once

#include "GlobalTables.h"

// The transfer pricing methodologies of the T106 slip. A slip stores the
// methodology of an amount as its row here: row 0 is "none chosen", row k
// the methodology whose two-digit code is k.
struct T106TPMInfo
{
    const char* szCode; // two-digit code, "01" for row 1
    const char* szName;
};

extern TESSARY_EXPORT const LookupTable<T106TPMInfo> Global_T106TPM_Info;
