#pragma once

#include "FilingVarmap.h"

// The request template parts, kept among the program's resources as
// ":/net/net/<part name>.xmt" (UTF-8).

// The 25 part names.
extern const char* const kTemplatePartNames[];
extern const int TEMPLATE_PART_COUNT;

// Makes the ":/net/net/" resources (the parts, the T1013 terms) readable.
void initFilingResources();

// Puts every part into vars under its name, replacing what was there; a part
// that cannot be read is left out (readers then take it as empty). Returns
// how many parts were put.
int loadTemplateParts(FilingVarmap& vars);
