#pragma once

#include "pardex2_global.h"

// The outside forms library; its form classes join this library as they are
// built. The class only anchors the library until then.
class PARDEX2_EXPORT Pardex2
{
public:
    Pardex2();
};
