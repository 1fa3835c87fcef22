/*
 * Fills the list boxes of the form pages from the global lookup tables, and keeps the mouse wheel
 * from changing a box that lacks focus. Each Load call builds one item per table row through
 * tableItems and listItemText. loadItems then swaps the items in with signals blocked and widens
 * the open list to fit its longest item.
 */
#include "CT1ComboBox.h"

#include "GlobalTables.h"
#include "T106TPMTable.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace {

// "code - name"; the empty row stays an empty item.
QString listItemText(const char* code, const char* name)
{
    const QString c = QString::fromUtf8(code);
    // Example: code "X1" and name "Name" give "X1 - Name"; a row with an empty code gives an empty
    // item whatever its name.
    return c.isEmpty() ? QString() : c + QStringLiteral(" - ") + QString::fromUtf8(name);
}

template <typename Record, typename Text>
QStringList tableItems(const LookupTable<Record>& table, int rows, Text text)
{
    QStringList items;
    // Rows are taken from 0 to rows-1, so item k is table row k and the index stored in the field
    // still points at the right row.
    for (int row = 0; row < rows; ++row)
        items << text(table[row]);
    return items;
}

} // namespace

CT1ComboBox::CT1ComboBox(QWidget* parent)
    : QComboBox(parent)
{
    // The page's grid decides the box's width, not its longest item.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(4);
}

void CT1ComboBox::loadItems(const QStringList& items)
{
    // The blocker lasts until the function returns, so neither clear nor addItems emits an index
    // change to the bound field.
    const QSignalBlocker blocker(this);
    clear();
    addItems(items);
    // The open list is wide enough for its longest item.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + view()->verticalScrollBar()->sizeHint().width());
}

void CT1ComboBox::wheelEvent(QWheelEvent* event)
{
    // Ignored, the wheel goes on to the page's scrolling frame.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void CT1ComboBox::LoadT106TPM()
{
    loadItems(tableItems(Global_T106TPM_Info, Global_T106TPM_Info.size(),
                         [](const T106TPMInfo& r) { return listItemText(r.szCode, r.szName); }));
}

void CT1ComboBox::LoadCurrency()
{
    loadItems(tableItems(Global_Currency_Info, Global_Currency_Info.size(),
                         [](const CurrencyInfo& r) { return listItemText(r.szCode, r.szName); }));
}

void CT1ComboBox::LoadCountries()
{
    loadItems(tableItems(Global_Countries_Info, Global_Countries_Info.size(),
                         [](const CountryInfo& r) { return listItemText(r.szCode3, r.szName); }));
}

void CT1ComboBox::LoadProvs()
{
    // Stops at CANADIAN_PROV_ROWS, leaving out the later rows that LoadCAUSProvs includes.
    loadItems(tableItems(Global_Provs_Info, CANADIAN_PROV_ROWS,
                         [](const ProvInfo& r) { return listItemText(r.szCode, r.szName); }));
}

void CT1ComboBox::LoadCAUSProvs()
{
    loadItems(tableItems(Global_Provs_Info, Global_Provs_Info.size(),
                         [](const ProvInfo& r) { return listItemText(r.szCode, r.szName); }));
}
