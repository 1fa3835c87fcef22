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
    Q_UNUSED(param);
    m_next = 0;
    return true;
}

bool CPopFormObj::visit(FormEntry* entry, void* param)
{
    if (hasNoItem(entry->formType))
        return true;
    QTreeWidgetItem* root = static_cast<FolderView*>(param)->rootItem();
    // A return lists the forms of a type together: the type's name is
    // decoded once for them, not once an item.
    if (entry->formType != m_namedType) {
        m_namedType = entry->formType;
        m_typeName = formTypeName(entry->formType);
    }
    CString text;
    getFormDisplayName(entry, m_typeName, text);
    if (m_next < root->childCount()) {
        auto* item = static_cast<TreeItem*>(root->child(m_next));
        item->setText(0, text);
        item->setFormEntry(entry);
    } else {
        root->addChild(new TreeItemForm(text, entry));
    }
    ++m_next;
    return true;
}

int CPopFormObj::end(void* param)
{
    auto* tree = static_cast<FolderView*>(param);
    QTreeWidgetItem* root = tree->rootItem();
    for (int i = m_next; i < root->childCount(); ++i)
        tree->removeItemWidget(root->child(i), 0);
    return 1;
}
