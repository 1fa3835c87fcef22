#pragma once

// Tells whether a text is a NAICS industry code. This checks the form of a code
// only: six digits whose first two are one of the NAICS sectors (11, 21, 22,
// 23, 31-33, 41, 44-45, 48-49, 51-56, 61, 62, 71, 72, 81, 91). It does not
// look the code up in the published list of industries, so a well-formed code
// that names no industry is accepted. A null pointer is rejected.
bool CheckNAICS(const char* code);
