/*
 * TESSARY_EXPORT exports the symbols when the library is built and imports them otherwise.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(TESSARY_LIBRARY)
#define TESSARY_EXPORT Q_DECL_EXPORT
#else
#define TESSARY_EXPORT Q_DECL_IMPORT
#endif
