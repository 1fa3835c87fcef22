/*
 * A single-column tree whose root is the member item m_root, put in place by populate; populate
 * stores the view and the return, and refresh then walks the return's forms with a CPopFormObj.
 * Only direct children of the root count as form items for selection, removal and menus; anything
 * deeper is left alone. The right-button menu is built by the Form_Return given to populate, and
 * every resize may store the tree's width in the LeftPaneSize setting. Until populate gets a
 * non-null return, refresh does nothing.
 */
#include "FolderView.h"

#include "CPopFormObj.h"
#include "FormEntry.h"
#include "Form_Return.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "TabWndApp.h"

#include <QHeaderView>
#include <QMenu>
#include <QResizeEvent>

namespace {

// Kinds of the context menus the view fills.
constexpr int MENU_ROOT = 10;
constexpr int MENU_FORM = 11;
// Wider trees leave the LeftPaneSize setting as it was.
constexpr int MAX_STORED_WIDTH = 569;

} // namespace

FolderView::FolderView(QWidget* parent)
    : QTreeWidget(parent)
{
    setColumnCount(1);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // customContextMenuRequested is only emitted under the CustomContextMenu policy set just
    // above.
    connect(this, &QWidget::customContextMenuRequested, this, &FolderView::ShowContextMenu);
}

void FolderView::populate(Form_Return* view, IndividualTaxData* data)
{
    m_view = view;
    m_data = data;
    // With a null return the view is still stored, but no root is added and refresh stays inert,
    // so the tree stays empty.
    if (!data)
        return;
    m_root.setText(0, data->getMainFormType() == FORM_T1013 ? QStringLiteral("Represent a Client Online")
                                                            : QStringLiteral("Tax Forms"));
    addTopLevelItem(&m_root);
    refresh();
    // Expanded after the walk, so the form items just added show at once.
    m_root.setExpanded(true);
}

void FolderView::refresh()
{
    if (!m_data)
        return;
    CPopFormObj walk;
    m_data->forEachForm(walk, this);
}

QTreeWidgetItem* FolderView::firstSelectedItem() const
{
    const QList<QTreeWidgetItem*> items = selectedItems();
    return items.isEmpty() ? nullptr : items.first();
}

CTaxData_Form* FolderView::selectedForm(int& out) const
{
    QTreeWidgetItem* item = firstSelectedItem();
    // The root itself and any deeper item give null, the same as no selection.
    if (item && item->parent() == &m_root) {
        // The cast relies on every child of the root being a TreeItem.
        FormEntry* entry = static_cast<TreeItem*>(item)->getFormEntry();
        if (entry) {
            out = 0;
            return entry->form;
        }
    }
    out = -1;
    return nullptr;
}

bool FolderView::removeSelectedItem()
{
    return removeFormItem(firstSelectedItem());
}

bool FolderView::removeFormItem(QTreeWidgetItem* item)
{
    // The root has no parent, so it is refused like a null item.
    if (!item || item->parent() != &m_root)
        return false;
    m_root.removeChild(item);
    // The item is freed here; pointers to it held elsewhere dangle afterwards.
    delete item;
    return true;
}

TreeItem* FolderView::nextSiblingItem(QTreeWidgetItem* item) const
{
    // Top-level items have no parent, so the root never has siblings.
    QTreeWidgetItem* parent = item ? item->parent() : nullptr;
    if (!parent)
        return nullptr;
    const int index = parent->indexOfChild(item);
    // Example: the last of three children has index 2; 3 < 3 fails, so null.
    return index + 1 < parent->childCount() ? static_cast<TreeItem*>(parent->child(index + 1)) : nullptr;
}

TreeItem* FolderView::previousSiblingItem(QTreeWidgetItem* item) const
{
    QTreeWidgetItem* parent = item ? item->parent() : nullptr;
    if (!parent)
        return nullptr;
    const int index = parent->indexOfChild(item);
    return index > 0 ? static_cast<TreeItem*>(parent->child(index - 1)) : nullptr;
}

void FolderView::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    // The viewport's resizes arrive here too: the tree's own width counts.
    const int width = this->width();
    // Example: a width of 600 leaves the stored value as it was, while 300 stores "300".
    if (width <= MAX_STORED_WIDTH && theApp())
        theApp()->config.LeftPaneSize = QString::number(width);
}

void FolderView::ShowContextMenu(const QPoint& pos)
{
    // The menu follows the selected item, not the item under the cursor.
    QTreeWidgetItem* item = firstSelectedItem();
    if (!item || !m_view)
        return;
    int kind = 0;
    QString title;
    if (item == &m_root) {
        kind = MENU_ROOT;
        title = QStringLiteral("Forms menu");
    } else if (item->parent() == &m_root) {
        kind = MENU_FORM;
        title = QStringLiteral("Form menu");
    } else {
        // Items below form items get no menu.
        return;
    }
    QMenu menu(title, this);
    m_view->fillContextMenu(kind, &menu);
    // The position comes in viewport coordinates, hence the viewport's mapping.
    menu.exec(viewport()->mapToGlobal(pos));
}

QString formTypeName(int formType)
{
    const char* longName = Global_Forms_Info[formType].szLongName;
    // A null long name gives an empty string.
    return QString::fromUtf8(longName ? longName : "");
}

void getFormDisplayName(FormEntry* entry, const QString& typeName, CString& text)
{
    text = typeName;
    // Forms a return holds only one of, and entries without a form, keep the bare type name.
    if (!IsMultipleForm(entry->formType) || !entry->form)
        return;
    CString display;
    entry->form->GetDisplayName(display);
    // Example: type name "X" and display text "Y" give "X - Y"; an empty display text leaves "X".
    if (!display.isEmpty())
        text = QStringLiteral("%1 - %2").arg(typeName, display);
}
