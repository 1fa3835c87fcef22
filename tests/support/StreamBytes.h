#pragma once

#include "GlobalTables.h"
#include "MyDataStream.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

namespace testsupport {

// Bytes as MyDataStream's operators write the values, one after the other:
// streamBytes(qint32(FORM_T106_SUMMARY), quint32(0)).
template <typename... Values>
QByteArray streamBytes(Values... values)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer);
    (ar << ... << values);
    return bytes;
}

// A text as MyDataStream::writeText writes it.
inline QByteArray streamText(const QString& text)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer);
    ar.writeText(text);
    return bytes;
}

} // namespace testsupport
