#pragma once

#include "CStringField.h"
#include "CWSBaseData.h"

// The record of the new-trust wizard, in field order.
class DataPpgNewTrust : public CWSBaseData
{
public:
    DataPpgNewTrust();

    CStringField fld_TrustName;
    CStringField fld_tn;
    CStringField fld_phone;
    CStringField fld_email;
    CStringField fld_addr1;
    CStringField fld_cityprov;
    CStringField fld_country;
    CStringField fld_postcode;
};
