/*
 * Gives the cells and header texts of the taxpayer table. EntryListModel has already checked the
 * role, the row and a column of 0 to 3 before it calls cell or header, so both index without
 * checking again.
 */
#include "ListEntityEntriesModel.h"

ListEntityEntriesModel::ListEntityEntriesModel(QObject* parent)
    : EntryListModel<EntityEntry>(parent)
{
}

QVariant ListEntityEntriesModel::cell(const EntityEntry& entry, int column) const
{
    switch (column) {
    case 0:
        return QString(entry.getName() + QStringLiteral(" - ") + entry.getEntityTypeName());
    case 1:
        return QString(entry.getGovID());
    case 2:
        return QString(entry.getPhone());
    default:
        // Column 3 is the only value left to reach the default case.
        return QString(entry.getEmail());
    }
}

QVariant ListEntityEntriesModel::header(int section) const
{
    static const char* const headers[] = {"Name", "S.I.N,BN,TN,PN", "Phone Number", "Email"};
    return QString::fromLatin1(headers[section]);
}
