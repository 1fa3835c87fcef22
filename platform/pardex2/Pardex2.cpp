/*
 * Defines the exported class's constructor inside the library; it does nothing.
 */
#include "Pardex2.h"

Pardex2::Pardex2() = default;
