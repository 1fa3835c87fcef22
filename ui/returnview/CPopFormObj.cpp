#include "CPopFormObj.h"

#include "FolderView.h"
#include "FormEntry.h"
#include "TreeItemForm.h"

namespace {

// Forms of these types have no item in the tree.
bool hasNoItem(int formType)
{
    return formType == 93 || formType == 159 || formType == 165;
}

} // namespace

bool CPopFormObj::begin(void* param)
{
    auto* tree = static_cast<FolderView*>(param);
    QTreeWidgetItem* root = tree->rootItem();
    m_cursor = root->childCount() > 0 ? static_cast<TreeItem*>(root->child(0)) : nullptr;
    return true;
}

bool CPopFormObj::visit(FormEntry* entry, void* param)
{
    if (hasNoItem(entry->formType))
        return true;
    auto* tree = static_cast<FolderView*>(param);
    CString text;
    getFormDisplayName(entry, text);
    if (m_cursor) {
        m_cursor->setText(0, text);
        m_cursor->setFormEntry(entry);
        m_cursor = tree->nextSiblingItem(m_cursor);
    } else {
        tree->rootItem()->addChild(new TreeItemForm(text, entry));
    }
    return true;
}

int CPopFormObj::end(void* param)
{
    auto* tree = static_cast<FolderView*>(param);
    for (TreeItem* item = m_cursor; item; item = tree->nextSiblingItem(item))
        tree->removeItemWidget(item, 0);
    return 1;
}
