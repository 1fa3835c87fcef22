#pragma once

#include "CBoolField.h"
#include "CStringField.h"
#include "CWSBaseData.h"

// The filing wizard's record: how the filer identifies itself to the
// agency for one filing.
class DataFilingOption : public CWSBaseData
{
public:
    // wacAllowed 0: the web-access-code route is not offered (trusts).
    // efilerSaved false: no EFiler ID is saved in the preferences, so the
    // EFiler route is not offered.
    explicit DataFilingOption(int wacAllowed, bool efilerSaved = true);

    // True: the EFiler number and password of the preferences; false: the
    // web access code in fld_wac.
    CBoolField fld_bEFile;
    // The web access code as typed, blanks included.
    CStringField fld_wac;
    int wacAllowed;
    bool efilerSaved;
};
