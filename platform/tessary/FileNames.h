#pragma once

#include "CString.h"
#include "tessary_global.h"

// A name made safe to use as one file name inside a folder: separators and the
// characters no file system takes (/ \ : * ? " < > | and control characters)
// become '_', surrounding blanks and leading dots go, and no ".." is left, so
// the name can never reach outside the folder it is joined to. A name with
// nothing left becomes "_".
TESSARY_EXPORT CString makeValidFilename(const CString& name);

// Creates the folder and its parents when missing, each readable, writable
// and searchable by its owner only (0700); true when it exists as a folder
// afterwards.
TESSARY_EXPORT bool makeFolderExists(const QString& path);
