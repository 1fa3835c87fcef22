#include "FormFactory.h"

#include "TaxData_RC59X_e.h"
#include "TaxData_RC59_e.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1044.h"
#include "TaxData_T1135New.h"
#include "TaxData_T3010.h"
#include "nr5/TaxData_NR5.h"
#include "sch89/TaxData_Sch89.h"
#include "t106/TaxData_T106Slip.h"
#include "t106/TaxData_T106Summary.h"
#include "t1134/TaxData_T1134.h"
#include "t1134/TaxData_T1134Supplement.h"
#include "t183/TaxData_T183Trust.h"
#include "t2054/TaxData_T2054.h"
#include "t2200/TaxData_T2200Covid19.h"
#include "uht2900/TaxData_UHT2900.h"

CTaxData_Form* createForm(ENUMTYPE_FORM type)
{
    switch (type) {
    case 101:
        return new TaxData_T1135New;
    case 117:
        return new TaxData_T1013New;
    case 177:
        return new TaxData_T1134;
    case 178:
        return new TaxData_T1134Supplement;
    case 180:
        return new TaxData_T2200Covid19;
    case 182:
        return new TaxData_T106Summary;
    case 183:
        return new TaxData_T106Slip;
    case 184:
        return new TaxData_RC59_e;
    case 185:
        return new TaxData_RC59X_e;
    case 186:
        return new TaxData_T1044;
    case 187:
        return new TaxData_T3010;
    case 191:
        return new TaxData_T183Trust;
    case 194:
        return new TaxData_NR5;
    case 195:
        return new TaxData_Sch89;
    case 196:
        return new TaxData_T2054;
    case 204:
        return new TaxData_UHT2900;
    default:
        return nullptr;
    }
}
