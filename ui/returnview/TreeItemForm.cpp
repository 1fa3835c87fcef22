/*
 * Makes a one-column tree item tied to the given form entry.
 */
#include "TreeItemForm.h"

TreeItemForm::TreeItemForm(const QString& text, FormEntry* entry)
    : TreeItem(QStringList{text})
{
    setFormEntry(entry);
}
