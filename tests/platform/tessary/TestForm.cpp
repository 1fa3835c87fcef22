/*
 * Builds a form of type FORM_TYPE and registers its fourteen field members by name in the
 * constructor. With NoFault, each member is registered once under its own fld_ name. Every other
 * Fault value changes exactly one registration, so the field-list check can be tested against a
 * known wrong setup.
 */
#include "TestForm.h"

namespace {

// This field belongs to no TestForm and is registered only by the ForeignField variant.
CStringField s_foreign(0, "", 10, FIELD_FLAGS);

} // namespace

TestForm::TestForm(Fault fault)
    : CTaxData_Form(FORM_TYPE)
    , fld_Name(0, "", 80, FIELD_FLAGS)
    , fld_Phone(0, "(000)-0000000", 20, FIELD_FLAGS)
    , fld_Question(-1, 0)
    , fld_Country(0, 0, 0)
    , fld_004(4, -1, 0, 0, FIELD_FLAGS)
    , fld_Amount(0.0, 0)
    , fld_Total(true, 0.0, 0, true, 0, 0, FIELD_FLAGS)
    , fld_Line110(false, 0.0, 1500110, false, 0, 0, FIELD_FLAGS)
    , fld_Check(0, 0)
    , fld_FromDate(0, 3)
    , fld_SignDate(0, 0)
    , fld_Percent(0.0, 0, false, FIELD_FLAGS)
    , fld_Signed(0)
    , fld_Notes(0, "", 20000, FIELD_FLAGS)
{
    // NameWithoutPrefix drops the fld_ prefix from the name field. NameTwice gives the phone field
    // the name fld_Name as well.
    registerField(fld_Name, fault == NameWithoutPrefix ? "Name" : "fld_Name");
    registerField(fld_Phone, fault == NameTwice ? "fld_Name" : "fld_Phone");
    registerField(fld_Question, "fld_Question");
    registerField(fld_Country, "fld_Country");
    registerField(fld_004, "fld_004");
    registerField(fld_Amount, "fld_Amount");
    // Unregistered leaves fld_Total out, so the list has 13 entries instead of FIELD_COUNT.
    if (fault != Unregistered)
        registerField(fld_Total, "fld_Total");
    registerField(fld_Line110, "fld_Line110");
    registerField(fld_Check, "fld_Check");
    registerField(fld_FromDate, "fld_FromDate");
    registerField(fld_SignDate, "fld_SignDate");
    registerField(fld_Percent, "fld_Percent");
    registerField(fld_Signed, "fld_Signed");
    // Exactly one of these branches runs. RegisteredTwice pushes fld_Name straight onto
    // m_fieldList a second time without going through registerField. ForeignField registers the
    // shared s_foreign in place of fld_Notes. In both of those cases fld_Notes itself stays
    // unregistered.
    if (fault == RegisteredTwice)
        m_fieldList.push_back(&fld_Name);
    else if (fault == ForeignField)
        registerField(s_foreign, "fld_Foreign");
    else
        registerField(fld_Notes, "fld_Notes");
}
