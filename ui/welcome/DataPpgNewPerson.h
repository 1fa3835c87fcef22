#pragma once

#include "CStringField.h"
#include "CWSBaseData.h"

// The record of the new-person wizard, in field order.
class DataPpgNewPerson : public CWSBaseData
{
public:
    DataPpgNewPerson();

    CStringField fld_FirstName;
    CStringField fld_LastName;
    CStringField fld_sin;
    CStringField fld_phone;
    CStringField fld_email;
    CStringField fld_addr1;
    CStringField fld_cityprov;
    CStringField fld_country;
    CStringField fld_postcode;
};
