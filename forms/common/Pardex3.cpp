/*
 * Defines the exported library class's empty default constructor.
 */
#include "Pardex3.h"

Pardex3::Pardex3() = default;
