#pragma once

#include "tessary_global.h"

#include <QString>

// Reads the whole file (or resource) as UTF-8 text into out; true when it
// could be read. The option is kept for the callers that pass it (64); no
// value changes the result.
TESSARY_EXPORT bool loadFileToQString(const QString& path, QString& out, int option);
