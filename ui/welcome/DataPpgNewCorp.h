#pragma once

#include "CStringField.h"
#include "CWSBaseData.h"

// The record of the new-corporation wizard, in field order.
class DataPpgNewCorp : public CWSBaseData
{
public:
    DataPpgNewCorp();

    CStringField fld_BusiName;
    CStringField fld_bn;
    CStringField fld_phone;
    CStringField fld_email;
    CStringField fld_addr1;
    CStringField fld_cityprov;
    CStringField fld_country;
    CStringField fld_postcode;
};
