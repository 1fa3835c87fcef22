#pragma once

#include "EntryListModel.h"
#include "ReturnFileEntry.h"

// The return files of the selected taxpayer: record id, form name, last
// access time and file path, most recently used first as the loader adds them.
class ReturnFileEntriesModel : public EntryListModel<ReturnFileEntry>
{
    Q_OBJECT

public:
    explicit ReturnFileEntriesModel(QObject* parent = nullptr);

    // The record of the index's row, null for a row outside the list; the
    // model keeps it, so it lives until the next reload.
    ReturnFileEntry* getEntry(const QModelIndex& index) const { return entryAt(index.row()); }
    // Takes the row out without deleting its record, which passes to the
    // caller; false, with nothing changed, for a row outside the list.
    bool removeEntryAt(int row) { return takeAt(row); }

protected:
    QVariant cell(const ReturnFileEntry& entry, int column) const override;
    QVariant header(int section) const override;
};
