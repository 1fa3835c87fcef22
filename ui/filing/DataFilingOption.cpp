/*
 * Builds the filing option record: the EFile flag and the web access code are fields registered by
 * name with the base data.
 */
#include "DataFilingOption.h"

#include "CField.h"

namespace {

constexpr int WAC_MAX_LENGTH = 10;

} // namespace

DataFilingOption::DataFilingOption(int allowed, bool saved)
    : fld_bEFile(0, 0)
    , fld_wac(0, "", WAC_MAX_LENGTH, FIELD_FLAGS)
    , wacAllowed(allowed)
    , efilerSaved(saved)
{
    registerField(fld_bEFile, "fld_bEFile");
    registerField(fld_wac, "fld_wac");
}
