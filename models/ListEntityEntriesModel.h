#pragma once

#include "EntityEntry.h"
#include "EntryListModel.h"

// The taxpayer list of the welcome view: name with type, government id,
// phone and e-mail, in the order the loader added them.
class ListEntityEntriesModel : public EntryListModel<EntityEntry>
{
    Q_OBJECT

public:
    explicit ListEntityEntriesModel(QObject* parent = nullptr);

    // The taxpayer of the row, null for a row outside the list; the model
    // keeps it, so it lives until the next reload.
    EntityEntry* getEntry(int row) const { return entryAt(row); }

protected:
    QVariant cell(const EntityEntry& entry, int column) const override;
    QVariant header(int section) const override;
};
