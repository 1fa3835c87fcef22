/*
 * Lists the T106 transfer pricing methodologies, indexed by the row a slip stores.
 */
#include "T106TPMTable.h"

namespace {

const T106TPMInfo kMethods[] = {
    {"", ""},
    {"01", "Comparable uncontrolled price method"},
    {"02", "Cost plus method"},
    {"03", "Resale price method"},
    {"04", "Profit split method"},
    {"05", "Transactional net margin method"},
    {"06", "Qualifying cost contribution arrangement"},
    {"07", "Other method"},
};

} // namespace

// The row count follows the array's length.
const LookupTable<T106TPMInfo> Global_T106TPM_Info(kMethods, int(sizeof kMethods / sizeof kMethods[0]));
