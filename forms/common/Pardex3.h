#pragma once

#include "pardex3_global.h"

// The forms library's own exported class: it has no data and does nothing;
// nothing creates it.
class PARDEX3_EXPORT Pardex3
{
public:
    Pardex3();
};
