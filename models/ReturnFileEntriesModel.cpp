/*
 * Gives the cells and header texts of the return-file table. EntryListModel passes only rows
 * inside the list and columns or sections 0 to 3, so header can index its four texts directly.
 */
#include "ReturnFileEntriesModel.h"

#include "GlobalTables.h"

ReturnFileEntriesModel::ReturnFileEntriesModel(QObject* parent)
    : EntryListModel<ReturnFileEntry>(parent)
{
}

QVariant ReturnFileEntriesModel::cell(const ReturnFileEntry& entry, int column) const
{
    switch (column) {
    case 0:
        return entry.id;
    case 1:
        // Column 1 looks up the long name of the record's form type in the global form table.
        return QString::fromUtf8(Global_Forms_Info[entry.formType].szLongName);
    case 2:
        return entry.accessTime;
    default:
        return entry.filePath; // the note is kept but not shown
    }
}

QVariant ReturnFileEntriesModel::header(int section) const
{
    static const char* const headers[] = {"ID", "Form Name", "Last Access Time", "Note or File Path"};
    return QString::fromLatin1(headers[section]);
}
