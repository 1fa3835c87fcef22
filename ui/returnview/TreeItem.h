#pragma once

#include <QTreeWidgetItem>

class FormEntry;

// An item of the form tree; it stands for one form entry of the return, or
// for none (the root).
class TreeItem : public QTreeWidgetItem
{
public:
    TreeItem();
    explicit TreeItem(const QStringList& texts);

    FormEntry* getFormEntry() const { return m_entry; }
    void setFormEntry(FormEntry* entry) { m_entry = entry; }

private:
    FormEntry* m_entry = nullptr; // not owned
};
