/*
 * Sets up the new-person record. Each string field is built with its start text and a number, then
 * registered under its member's name.
 */
#include "DataPpgNewPerson.h"

#include "CField.h"

DataPpgNewPerson::DataPpgNewPerson()
    : fld_FirstName(0, "", 80, FIELD_FLAGS)
    , fld_LastName(0, "", 120, FIELD_FLAGS)
    , fld_sin(0, "", 9, FIELD_FLAGS)
    , fld_phone(0, "(000)-0000000", 20, FIELD_FLAGS)
    , fld_email(0, "", 80, FIELD_FLAGS)
    , fld_addr1(0, "", 80, FIELD_FLAGS)
    , fld_cityprov(0, "", 80, FIELD_FLAGS)
    , fld_country(0, "Canada", 80, FIELD_FLAGS)
    , fld_postcode(0, "", 20, FIELD_FLAGS)
{
    registerField(fld_FirstName, "fld_FirstName");
    registerField(fld_LastName, "fld_LastName");
    registerField(fld_sin, "fld_sin");
    registerField(fld_phone, "fld_phone");
    registerField(fld_email, "fld_email");
    registerField(fld_addr1, "fld_addr1");
    registerField(fld_cityprov, "fld_cityprov");
    registerField(fld_country, "fld_country");
    registerField(fld_postcode, "fld_postcode");
}
