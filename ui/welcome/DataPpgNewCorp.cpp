/*
 * Sets up the new-corporation record. Each string field is built with its start text and a number,
 * then registered with the base record.
 */
#include "DataPpgNewCorp.h"

#include "CField.h"

DataPpgNewCorp::DataPpgNewCorp()
    : fld_BusiName(0, "", 120, FIELD_FLAGS)
    , fld_bn(0, "", 9, FIELD_FLAGS)
    , fld_phone(0, "(000)-0000000", 20, FIELD_FLAGS)
    , fld_email(0, "", 80, FIELD_FLAGS)
    , fld_addr1(0, "", 80, FIELD_FLAGS)
    , fld_cityprov(0, "", 80, FIELD_FLAGS)
    , fld_country(0, "", 80, FIELD_FLAGS)
    , fld_postcode(0, "", 20, FIELD_FLAGS)
{
    // Each field is registered under its member's own name. That is also the editor object name
    // the page's checks pass to findChild, as "fld_BusiName" and "fld_bn".
    registerField(fld_BusiName, "fld_BusiName");
    registerField(fld_bn, "fld_bn");
    registerField(fld_phone, "fld_phone");
    registerField(fld_email, "fld_email");
    registerField(fld_addr1, "fld_addr1");
    registerField(fld_cityprov, "fld_cityprov");
    registerField(fld_country, "fld_country");
    registerField(fld_postcode, "fld_postcode");
}
