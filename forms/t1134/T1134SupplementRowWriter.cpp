// The supplement's row writer: a table's rows, element by element, each
// cell's field found by its name and row number.
#include "T1134SupplementRowWriter.h"

#include "TaxData_T1134Supplement.h"

#include "Formats.h"
#include "GlobalTables.h"
#include "T1134NamesSearch.h"
#include "XmlWriters.h"

namespace {

// Each table is tried at rows 1 to 5. A row whose key text is blank is skipped whole, so none of
// its elements are written.
const int TABLE_ROWS = 5;

// Section 1 B: a direct shareholder's account number is the first of these
// that is not blank.
struct HolderAccount
{
    // The field's name without the row number; the row is supplied at lookup through
    // T1134RowCells.
    const char* field;
    const char* tag;
};
// The order decides which number wins. If a row has both a business number and a SIN, the
// business-number entry is found first and the SIN is ignored.
const HolderAccount kHolderAccounts[] = {
    {"fld_sec1_partB_bn_", "t1134:AccountBusinessNumber"},
    {"fld_sec1_partB_sin_", "t1134:AccountSocialInsuranceNumber"},
    {"fld_sec1_partB_tn_", "t1134:AccountTrustNumber"},
    {"fld_sec1_partB_pn_", "t1134:AccountPartnershipNumber"},
};
// Without any, the element of a social insurance number, empty.
const char* const kNoHolderAccountTag = "t1134:AccountSocialInsuranceNumber";

// The direct shareholder's account number: the first that is not blank,
// with its element.
const HolderAccount* holderAccountOf(const T1134RowCells& cells, int row)
{
    // HolderSeq and HolderAccount each call this separately. Because both scan the same table in
    // the same order, they agree on which field is the row's account number.
    for (const HolderAccount& account : kHolderAccounts) {
        if (!cells.text(account.field, row).IsEmptyIfRemoveBlank())
            return &account;
    }
    // Null when all four fields of the row are blank. HolderSeq then looks up an empty text, and
    // HolderAccount writes an empty SIN element.
    return nullptr;
}

} // namespace

T1134SupplementRowWriter::T1134SupplementRowWriter(const TaxData_T1134Supplement& form,
                                                   struct_t1134_names_search& search)
    : m_cells(form)
    , m_search(search)
{
}

// Returns the concatenated row elements, or an empty string when no row has a key. Elements are
// written in vector order, so Open and Close entries must be paired in the table to nest
// correctly.
CString T1134SupplementRowWriter::rows(const RowTable& table)
{
    CString out;
    for (int row = 1; row <= TABLE_ROWS; ++row) {
        if (text(table.key, row).IsEmptyIfRemoveBlank())
            continue;
        writeXMLOpenTagString(out, table.tag);
        for (const Element& element : table.elements) {
            // Elements whose gate condition fails are skipped. Open and Close entries are filtered
            // the same way, so a gated pair should share one gate.
            if (written(element, row))
                writeElement(out, element, row);
        }
        writeXMLCloseTagString(out, table.tag);
    }
    return out;
}

// Nothing is written when getCurrencyCode returns a negative result. Being static, it can be used
// without a row writer.
void T1134SupplementRowWriter::writeCurrency(CString& out, const char* tag, int currencyIndex)
{
    CString code;
    if (getCurrencyCode(code, currencyIndex) >= 0)
        writeXMLString(out, tag, code);
}

// The gate is read at the same row as the element. An unanswered gate fails both Yes and No, so
// only Always elements survive it.
bool T1134SupplementRowWriter::written(const Element& element, int row) const
{
    switch (element.when) {
    case When::Yes:
        return number(element.gate, row) == CIntField::ANSWER_YES;
    case When::No:
        return number(element.gate, row) == CIntField::ANSWER_NO;
    case When::Always:
        break;
    }
    return true;
}

void T1134SupplementRowWriter::writeElement(CString& out, const Element& element, int row)
{
    switch (element.cell) {
    case Cell::Open:
        writeXMLOpenTagString(out, element.tag);
        break;
    case Cell::Close:
        writeXMLCloseTagString(out, element.tag);
        break;
    case Cell::Text:
        // Written exactly as stored, untrimmed.
        writeXMLString(out, element.tag, text(element.field, row).m_val);
        break;
    case Cell::AccountSeq:
        // The false flag makes the lookup use the account-number list rather than the foreign
        // affiliates.
        writeXMLInteger(out, element.tag, _locFrgnAffNameIntoMap(m_search, text(element.field, row), false));
        break;
    case Cell::Indicator:
        // Indicator and YesOnly differ only in the last flag: per the Cell comments, Indicator
        // writes "0" for a no and YesOnly omits the element.
        writeXMLForBool(out, element.tag, number(element.field, row) == CIntField::ANSWER_YES, false);
        break;
    case Cell::YesOnly:
        writeXMLForBool(out, element.tag, number(element.field, row) == CIntField::ANSWER_YES, true);
        break;
    case Cell::Check:
        writeXMLForBool(out, element.tag, ticked(element.field, row), true);
        break;
    case Cell::Percent: {
        CString percent;
        // The amount is formatted with two decimals by GetPercentStringForNetfile.
        GetPercentStringForNetfile(amount(element.field, row), 2, percent);
        writeXMLString(out, element.tag, percent);
        break;
    }
    case Cell::Amount:
        // Amount passes the stored double straight to writeXMLForLong. WholeAmount first converts
        // it with CFloatField::ToWholeAmount and writes it as a 64-bit value.
        writeXMLForLong(out, element.tag, amount(element.field, row), false);
        break;
    case Cell::WholeAmount:
        writeXMLForLong64(out, element.tag, CFloatField::ToWholeAmount(amount(element.field, row)), false);
        break;
    case Cell::Currency:
        writeCurrency(out, element.tag, number(element.field, row));
        break;
    case Cell::HolderSeq: {
        const HolderAccount* account = holderAccountOf(m_cells, row);
        // With no account found, the lookup is given an empty string.
        CString number = account ? text(account->field, row).m_val : CString();
        writeXMLInteger(out, element.tag, _locFrgnAffNameIntoMap(m_search, number, false));
        break;
    }
    case Cell::HolderAccount: {
        const HolderAccount* account = holderAccountOf(m_cells, row);
        if (account)
            writeXMLString(out, account->tag, text(account->field, row).m_val);
        else
            writeXMLString(out, kNoHolderAccountTag, CString());
        break;
    }
    }
}
