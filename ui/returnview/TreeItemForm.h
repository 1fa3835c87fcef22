#pragma once

#include "TreeItem.h"

// The tree item of one form of the return, a child of the root.
class TreeItemForm : public TreeItem
{
public:
    TreeItemForm(const QString& text, FormEntry* entry);
};
