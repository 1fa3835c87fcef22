/*
 * Exports the library's symbols when building it, and imports them otherwise.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(PARDEX3_LIBRARY)
#define PARDEX3_EXPORT Q_DECL_EXPORT
#else
#define PARDEX3_EXPORT Q_DECL_IMPORT
#endif
