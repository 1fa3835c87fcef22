/*
 * Makes PARDEX2_EXPORT export symbols when PARDEX2_LIBRARY is defined, import them otherwise.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(PARDEX2_LIBRARY)
#define PARDEX2_EXPORT Q_DECL_EXPORT
#else
#define PARDEX2_EXPORT Q_DECL_IMPORT
#endif
