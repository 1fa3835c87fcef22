#pragma once

// The main forms the program can file or print, one row per form type: its
// short name, whether it is filed through the elections service (SERS) and
// under which four-digit SERS form code, and whether the print service is
// given the return file (true) or the forms XML (false) to make its PDF.
struct LocalFormInfo
{
    int nFormType; // 0 ends the table
    const char* szShortName;
    bool bSersForm;
    const char* szSersCode;
    bool bPdfFromReturnFile;
};

// The rows in their fixed order, then a row with type 0.
extern const LocalFormInfo Local_Forms_Info[];

// Lookups by form type. A type without a row gives "NoName", false, "" and
// true; the texts are the table's own.
const char* getFormShortName(int formType);
bool isSersForm(int formType);
const char* getSersFormCode(int formType);
bool isPdfFromReturnFile(int formType);
