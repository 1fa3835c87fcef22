/*
 * Checks only the shape of a NAICS code: exactly six ASCII digits, then the terminator, where the
 * first two digits make a sector number that isSector accepts.
 */
#include "CheckNAICS.h"

namespace {

bool isSector(int sector)
{
    switch (sector) {
    case 11:
    case 21:
    case 22:
    case 23:
    case 31:
    case 32:
    case 33:
    case 41:
    case 44:
    case 45:
    case 48:
    case 49:
    case 51:
    case 52:
    case 53:
    case 54:
    case 55:
    case 56:
    case 61:
    case 62:
    case 71:
    case 72:
    case 81:
    case 91:
        return true;
    default:
        return false;
    }
}

} // namespace

bool CheckNAICS(const char* code)
{
    if (!code)
        return false;
    for (int i = 0; i < 6; ++i) {
        if (code[i] < '0' || code[i] > '9')
            return false;
    }
    // Reading code[6] is in bounds because the loop found six non-null digits; a seventh character
    // rejects longer texts.
    if (code[6] != '\0')
        return false;
    // For "541211" this gives 5*10+4 = 54, which is a sector.
    return isSector((code[0] - '0') * 10 + (code[1] - '0'));
}
