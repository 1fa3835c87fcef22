#pragma once

#include "pardex3_global.h"

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

#include <array>
#include <cstddef>
#include <utility>

// What the two corporation forms filed through SERS (the T2 Schedule 89 and
// the T2054) share: the corporation's identification, first in both field
// lists, which the program fills from the taxpayer, the filing status, last
// in both, and the business number filed with them.
//
// Both forms also keep tables of rows: the field of line L in row r is named
// "fld_<L>_<r>" and has the id r x 100000 + L. A form holds each column as
// an array of fields, index r - 1 holding row r.
class PARDEX3_EXPORT CSersCorpForm : public CTaxData_Form
{
public:
    ~CSersCorpForm() override;

    // The corporation as a new taxpayer record (owned by the caller): the
    // name as typed, the business number trimmed, nothing else.
    EntityEntry* deduceEntity() override;

    // out := fld_BN1 trimmed + "RC" + fld_BN2 trimmed; returns 0.
    int getFullBN(CString& out) const;

    // Identification (lines 001, 002, 019, 022, 023, 024 and the address)
    CStringField fld_corp_name;
    CStringField fld_BN1;
    CStringField fld_BN2;
    CStringField fld_address;
    CStringField fld_city;
    CIntField fld_iprovince;
    CStringField fld_postcode;
    CStringField fld_contact_person;
    CStringField fld_firm_name;
    CStringField fld_phone;
    CStringField fld_phone_ext;

    // Filing status, kept by the user on the last page. fld_FileStatus: 0 not
    // filed yet, 1 filed, 2 amended, 3 amended and re-filed, -1 none chosen.
    // Nothing sets or reads fld_bSetStatus; it is only stored.
    CBoolField fld_bSetStatus;
    CIntField fld_FileStatus;
    CStringField fld_ConfirmCode;
    CStringField fld_FileDate;

    // The id of the field of a line in a table row.
    static constexpr int rowFieldId(int line, int row) { return row * 100000 + line; }

protected:
    // Registers the identification fields; the form's own follow them.
    explicit CSersCorpForm(ENUMTYPE_FORM formType);

    // Registers the filing-status fields; the form calls it after its own.
    void registerFilingStatus();
    // Registers a table field under "fld_<line>_<row>".
    void registerRowField(CField& field, const char* line, int row);

    // A text field (flags FIELD_FLAGS, empty) and a yes/no question (-1).
    static CStringField textField(int id, int maxLength);
    static CIntField questionField(int id);

    // A column of a table: make(r) builds the field of row r, for r = 1 to N.
    template <class Field, std::size_t N, class Make>
    static std::array<Field, N> makeColumn(Make make)
    {
        return makeColumn<Field>(make, std::make_index_sequence<N>());
    }

    // The rows of a column added in row order.
    template <std::size_t N>
    static double columnSum(const std::array<CFloatField, N>& column)
    {
        double total = 0.0;
        for (const CFloatField& field : column)
            total += field.m_val;
        return total;
    }

    // Calls write(index, n) for each row index (from 0) that passes
    // present(index), n counting those rows from 1: the row numbers of a
    // table's lines in the SERS content.
    template <class Present, class Write>
    static void writePresentRows(int rows, Present present, Write write)
    {
        int n = 0;
        for (int r = 0; r < rows; ++r)
            if (present(r))
                write(r, ++n);
    }

    // A life insurance policy, lines firstLine to firstLine + 5, without row:
    // nothing when the insured's name is blank.
    static void writeSersPolicy(CString& xml, int firstLine, const CStringField& insured,
                                const CStringField& beneficiary, const CStringField& number, const CFloatField& acb,
                                const CFloatField& proceeds, const CDateField& redeemed);

private:
    template <class Field, class Make, std::size_t... I>
    static std::array<Field, sizeof...(I)> makeColumn(Make make, std::index_sequence<I...>)
    {
        return {{make(int(I) + 1)...}};
    }
};
