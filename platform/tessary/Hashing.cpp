/*
 * Turns raw bytes into text: a SHA-256 digest as lower-case hex, or Base64, through Qt.
 */
#include "Hashing.h"

#include <QCryptographicHash>

CString SHA256(const QByteArray& bytes)
{
    return CString(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
}

CString Base64encode(const QByteArray& bytes)
{
    return CString(QString::fromLatin1(bytes.toBase64()));
}
