#pragma once

#include "CStringField.h"
#include "CWSBaseData.h"

// The record of the new-partnership wizard, in field order.
class DataPpgNewPartnership : public CWSBaseData
{
public:
    DataPpgNewPartnership();

    CStringField fld_PtnrName;
    CStringField fld_pn;
    CStringField fld_phone;
    CStringField fld_email;
    CStringField fld_addr1;
    CStringField fld_cityprov;
    CStringField fld_country;
    CStringField fld_postcode;
};
