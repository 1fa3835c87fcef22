#pragma once

#include "tessary_global.h"

// Checks of identification texts as the agency's e-file services accept them.
// Every check takes the text as a UTF-8 C string; a null pointer is rejected.

// A business or partnership name: after surrounding blanks are removed it is
// 1 to 175 characters long, starts with a letter or digit, and holds only
// letters (accented ones too), digits, blanks and the punctuation
// - ' & , . ( ) / # ! % : ; + @ ? " *
TESSARY_EXPORT bool CheckBusiName(const char* utf8);

// A partnership account number: nine digits, "RZ", four digits (for example
// "123456789RZ0001"); letters of "RZ" in either case. Only the form is checked.
TESSARY_EXPORT bool CheckPartnershipID(const char* utf8);

// A Canadian postal code written "ANA NAN" with one blank in the middle, in the
// letters Canada Post uses (no D, F, I, O, Q or U; W and Z never first).
// Lower-case letters and surrounding blanks are accepted.
TESSARY_EXPORT bool CheckCAPostCode(const char* utf8);

// An e-mail address: a local part, one "@", and a domain of at least two
// dot-separated labels. The local part holds letters (any script), digits
// and ! # $ % & ' * + / = ? ^ _ ` { | } ~ - with single dots between them;
// each domain label holds letters, digits and inner hyphens, the last label
// at least two letters (or a punycode "xn--" label). No blank or control character anywhere, surrounding
// ones included (the text is judged as typed); bytes that are not UTF-8 are
// rejected. At most 64 characters before the "@", 254 in all.
TESSARY_EXPORT bool checkEmail(const char* utf8);
