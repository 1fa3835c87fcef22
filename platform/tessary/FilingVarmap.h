#pragma once

#include "CString.h"

#include <map>
#include <string>

// Named text values for an e-file request template: key (ASCII, ordered by
// bytes) to value. Filled by the forms and by the filing road, consumed by
// processStringTemplatePartInString.
using FilingVarmap = std::map<std::string, CString>;
