#pragma once

#include "CString.h"
#include "TreeItem.h"

#include <QTreeWidget>

class CTaxData_Form;
class Form_Return;
class IndividualTaxData;

// The form tree of a return view: a root item ("Tax Forms") and under it one
// item per form of the return in list order. Right-button menus offer
// adding a sub-form (root) and removing a form (form item); the view fills
// them. Its width is kept as the LeftPaneSize setting.
class FolderView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit FolderView(QWidget* parent = nullptr);

    // Fills the tree the first time: the root, then an item per form.
    void populate(Form_Return* view, IndividualTaxData* data);
    // Walks the return again, reusing the items and appending new ones.
    void refresh();

    TreeItem* rootItem() { return &m_root; }
    QTreeWidgetItem* firstSelectedItem() const;
    // The form of the selected item when it is a form item (out 0), else
    // null (out -1).
    CTaxData_Form* selectedForm(int& out) const;
    // Removes the selected item when it is a form item.
    bool removeSelectedItem();
    // Removes a form item (a child of the root); false for any other item.
    bool removeFormItem(QTreeWidgetItem* item);
    // The item below, when it has the same parent; else null.
    TreeItem* nextSiblingItem(QTreeWidgetItem* item) const;
    // The item above, when it has the same parent; else null.
    TreeItem* previousSiblingItem(QTreeWidgetItem* item) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

public slots:
    void ShowContextMenu(const QPoint& pos);

private:
    TreeItem m_root;
    Form_Return* m_view = nullptr;
    IndividualTaxData* m_data = nullptr;
};

class FormEntry;
// The long name of the form type, which begins its items' texts.
QString formTypeName(int formType);
// The text of a form's tree item: the form type's long name (typeName),
// and for a form a return holds several of, " - " and the form's own
// display text when it has one.
void getFormDisplayName(FormEntry* entry, const QString& typeName, CString& text);
