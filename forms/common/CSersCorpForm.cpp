/*
 * Builds the identification and filing-status fields that the two SERS corporation forms share,
 * plus the helpers those forms use for row tables and policy lines. The constructor registers the
 * identification fields first. A derived form then registers its own fields and finally calls
 * registerFilingStatus, which puts the status fields last in the list. Row fields are registered
 * under names built from their line and row, and writeSersPolicy writes one policy's six lines
 * through the SERS field-code writers.
 */
#include "CSersCorpForm.h"

#include "EntityEntry.h"
#include "SersFieldCodeWriters.h"

#include <string>

// fld_FileStatus starts at -1 (none chosen), and the telephone starts at the mask "(000)-0000000".
CSersCorpForm::CSersCorpForm(ENUMTYPE_FORM formType)
    : CTaxData_Form(formType)
    , fld_corp_name(0, "", 80, FIELD_FLAGS)
    , fld_BN1(0, "", 80, FIELD_FLAGS)
    , fld_BN2(0, "", 80, FIELD_FLAGS)
    , fld_address(0, "", 80, FIELD_FLAGS)
    , fld_city(0, "", 80, FIELD_FLAGS)
    , fld_iprovince(0, 0, 0)
    , fld_postcode(0, "", 8, FIELD_FLAGS)
    , fld_contact_person(0, "", 80, FIELD_FLAGS)
    , fld_firm_name(0, "", 80, FIELD_FLAGS)
    , fld_phone(0, "(000)-0000000", 20, FIELD_FLAGS)
    , fld_phone_ext(0, "", 6, FIELD_FLAGS)
    , fld_bSetStatus(0, 0)
    , fld_FileStatus(-1, 0)
    , fld_ConfirmCode(0, "", 80, FIELD_FLAGS)
    , fld_FileDate(0, "", 80, FIELD_FLAGS)
{
    REGISTER_FIELD(fld_corp_name);
    REGISTER_FIELD(fld_BN1);
    REGISTER_FIELD(fld_BN2);
    REGISTER_FIELD(fld_address);
    REGISTER_FIELD(fld_city);
    REGISTER_FIELD(fld_iprovince);
    REGISTER_FIELD(fld_postcode);
    REGISTER_FIELD(fld_contact_person);
    REGISTER_FIELD(fld_firm_name);
    REGISTER_FIELD(fld_phone);
    REGISTER_FIELD(fld_phone_ext);
}

CSersCorpForm::~CSersCorpForm() = default;

void CSersCorpForm::registerFilingStatus()
{
    // These fields must come after the derived form's own fields, so the derived form calls this
    // only once its fields are registered.
    REGISTER_FIELD(fld_bSetStatus);
    REGISTER_FIELD(fld_FileStatus);
    REGISTER_FIELD(fld_ConfirmCode);
    REGISTER_FIELD(fld_FileDate);
}

void CSersCorpForm::registerRowField(CField& field, const char* line, int row)
{
    // Row 2 of line "084" is registered as "fld_084_2".
    const std::string name = std::string("fld_") + line + '_' + std::to_string(row);
    registerField(field, name.c_str());
}

CStringField CSersCorpForm::textField(int id, int maxLength)
{
    return CStringField(id, "", maxLength, FIELD_FLAGS);
}

CIntField CSersCorpForm::questionField(int id)
{
    return CIntField(id, -1, 0, 0, FIELD_FLAGS);
}

EntityEntry* CSersCorpForm::deduceEntity()
{
    EntityEntry* entity = new EntityEntry(0);
    entity->update(CString(), fld_corp_name.m_val, EntityEntry::ENTITY_CORP, fld_BN1.GetTrimedString(), CString(),
                   CString(), CString(), CString(), CString(), CString());
    return entity;
}

int CSersCorpForm::getFullBN(CString& out) const
{
    // BN1 "123456789" and BN2 "0001" give "123456789RC0001".
    out = fld_BN1.GetTrimedString() + QLatin1String("RC") + fld_BN2.GetTrimedString();
    return 0;
}

void CSersCorpForm::writeSersPolicy(CString& xml, int firstLine, const CStringField& insured,
                                    const CStringField& beneficiary, const CStringField& number, const CFloatField& acb,
                                    const CFloatField& proceeds, const CDateField& redeemed)
{
    // A blank insured name skips the whole policy, even when its other lines are filled.
    if (insured.IsEmptyIfRemoveBlank())
        return;
    std::string lines[6];
    // firstLine 84 gives the line codes "84" to "89", with no zero padding. Row 0 means the
    // elements carry no Row.
    for (int k = 0; k < 6; ++k)
        lines[k] = std::to_string(firstLine + k);
    writeSersStringField(xml, lines[0].c_str(), insured, 0);
    writeSersStringField(xml, lines[1].c_str(), beneficiary, 0);
    writeSersStringField(xml, lines[2].c_str(), number, 0);
    // An amount under 0.009 in absolute value, or an empty or zero date, writes no element for its
    // line.
    writeSersAmountNonZero(xml, lines[3].c_str(), acb, 0);
    writeSersAmountNonZero(xml, lines[4].c_str(), proceeds, 0);
    writeSersDateField(xml, lines[5].c_str(), redeemed, 0);
}
