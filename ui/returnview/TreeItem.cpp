/*
 * Builds items of the form tree as plain tree-widget items, either empty or with column texts.
 */
#include "TreeItem.h"

TreeItem::TreeItem()
    : QTreeWidgetItem(QTreeWidgetItem::Type)
{
}

TreeItem::TreeItem(const QStringList& texts)
    : QTreeWidgetItem(texts, QTreeWidgetItem::Type)
{
}
