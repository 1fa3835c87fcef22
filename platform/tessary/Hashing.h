#pragma once

#include "CString.h"
#include "tessary_global.h"

#include <QByteArray>

// The SHA-256 digest of the bytes as lower-case hexadecimal text.
TESSARY_EXPORT CString SHA256(const QByteArray& bytes);
// The Base64 text of every byte.
TESSARY_EXPORT CString Base64encode(const QByteArray& bytes);
