#pragma once

#include "CString.h"

#include <map>
#include <string>

// The variables of one e-file request: template placeholders such as
// "$$(efilerID)" are replaced by the value stored under their name. Ordered
// by the key's bytes; the forms fill one, the filing code builds and reads it.
using FilingVarmap = std::map<std::string, CString>;
