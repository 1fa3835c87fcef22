#pragma once

#include "CReservedArea.h"
#include "CTaxData_Form.h"
#include "MyDataStream.h"

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The tests' own writer of return files, for frames of any version: the
// program writes only the current one, and no program of the older versions
// exists here. It follows the file layout independently of the program, so a
// file the program reads or writes is checked against it.
namespace returntest {

struct FileEntry
{
    int type = 0;
    int instanceId = 0;
    int extra = 0;
    // The form whose body follows, stored with the file's version; when
    // null, rawBody is written instead.
    CTaxData_Form* form = nullptr;
    QByteArray rawBody;
};

struct ReturnFile
{
    quint32 version = 66098;
    qint32 year = 2024;
    qint32 constant = 5959;
    QString note;
    QString marker = QStringLiteral("2020quorbellindale");
    // Written in place of the reserved area when set.
    std::optional<QByteArray> rawReservedArea;
    qint32 nextInstanceId = 1;
    qint32 mainFormType = 0;
    // The entry count written; the number of entries when not set.
    std::optional<qint32> count;
    QList<FileEntry> entries;

    // Entries carry their instance id and extra from this version on.
    bool withInstanceIds() const { return version >= 65856; }

    QByteArray bytes() const
    {
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        MyDataStream ar(&buffer);
        ar << qint32(version) << year << constant;
        if (rawReservedArea) {
            ar.writeBytes(*rawReservedArea);
        } else {
            CReservedArea area;
            area.setSlot(1, note);
            area.setSlot(2, marker);
            area.writeToArchive(ar);
        }
        ar << nextInstanceId << mainFormType << (count ? *count : qint32(entries.size()));
        for (const FileEntry& entry : entries) {
            ar << qint32(entry.type);
            if (withInstanceIds())
                ar << qint32(entry.instanceId) << qint32(entry.extra);
            if (entry.form)
                entry.form->Serialize(version, marker, ar);
            else
                ar.writeBytes(entry.rawBody);
        }
        return out;
    }
};

} // namespace returntest
