#pragma once

// The row writer of the supplement's e-file request: the tables of rows 1 to 5
// (TaxData_T1134SupplementEfile.cpp) written element by element.
#include "CString.h"
#include "T1134RowCells.h"

#include <vector>

class TaxData_T1134Supplement;
struct struct_t1134_names_search;

// Writes the rows of the supplement's tables, finding each cell's field by
// its name and row number.
class T1134SupplementRowWriter
{
public:
    // How one element of a table row takes its value from the row's field.
    enum class Cell {
        Open, // an inner element's opening tag; no field
        Close, // its closing tag
        Text, // the text as stored
        AccountSeq, // the text's number among the reporting entity's account numbers, 0 when not there
        Indicator, // "1" for yes, "0" for no and unanswered
        YesOnly, // "1" for yes, nothing otherwise
        Check, // "1" when ticked, nothing otherwise
        Percent, // two decimals
        Amount, // whole dollars of the amount as stored
        WholeAmount, // the amount truncated to whole dollars first
        Currency, // the currency's code, nothing when the row names none
        HolderSeq, // a direct shareholder's account number: its number among the account numbers
        HolderAccount, // the same account number in the element of its kind
    };

    // Whether an element is written: always, or only when the row's gate
    // question is answered yes, or exactly no.
    enum class When { Always, Yes, No };

    // One element of a row: its tag, the kind of value and the field's name
    // without the row number.
    struct Element
    {
        const char* tag;
        Cell cell;
        const char* field = nullptr;
        When when = When::Always;
        const char* gate = nullptr;
    };

    // A table of rows 1 to 5, a row written whole when its key text is not
    // blank, inside its own element.
    struct RowTable
    {
        const char* tag;
        const char* key;
        std::vector<Element> elements;
    };

    T1134SupplementRowWriter(const TaxData_T1134Supplement& form, struct_t1134_names_search& search);

    CString rows(const RowTable& table);

    // The currency's code as the element, nothing when the index names none.
    static void writeCurrency(CString& out, const char* tag, int currencyIndex);

private:
    CStringField& text(const char* name, int row) const { return m_cells.text(name, row); }
    int number(const char* name, int row) const { return m_cells.number(name, row); }
    double amount(const char* name, int row) const { return m_cells.amount(name, row); }
    bool ticked(const char* name, int row) const { return m_cells.ticked(name, row); }

    bool written(const Element& element, int row) const;
    void writeElement(CString& out, const Element& element, int row);

    T1134RowCells m_cells;
    struct_t1134_names_search& m_search;
};
