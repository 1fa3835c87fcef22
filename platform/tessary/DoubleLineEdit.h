#pragma once

#include "tessary_global.h"

// The amount editor of the form pages.
class TESSARY_EXPORT DoubleLineEdit
{
public:
    // Number of decimals every amount editor starts with; the program sets
    // it once at start-up, before any page exists.
    static int s_defDecimals;
};
