#pragma once

#include "CFloatField.h"
#include "CIntField.h"
#include "CString.h"
#include "CStringField.h"

// Texts of e-file template values, shared by the forms' variable writers.

// An amount or count as a whole number: truncated toward zero to a 64-bit
// integer, in decimal (12.99 gives "12", -7.5 gives "-7", -0.4 gives "0").
CString wholeNumberText(double value);

// An indicator: "1" when the question is answered Yes (0), "0" for No and
// for unanswered.
CString yesFlagText(const CIntField& question);

// A text field's text made fit for XML, as it goes into a template value or a
// hand-built fragment: as stored (not trimmed), with the XML-special
// characters escaped.
CString xmlText(const CStringField& field);
