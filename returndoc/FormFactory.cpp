/*
 * Maps each known form type to its concrete class and returns a new object of it, owned by the
 * caller.
 */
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

// Sixteen types are recognized; any other gives null, which addForm and generateFormArtifacts both
// treat as a form to skip.
CTaxData_Form* createForm(ENUMTYPE_FORM type)
{
    switch (type) {
    case FORM_T1135:
        // The T1135 and T1013 are made as their New classes, the ones getFilingInfo and
        // setFilingResult cast back to with formAs.
        return new TaxData_T1135New;
    case FORM_T1013:
        return new TaxData_T1013New;
    case FORM_T1134:
        return new TaxData_T1134;
    case FORM_T1134_SUPP:
        return new TaxData_T1134Supplement;
    case FORM_T2200:
        // FORM_T2200 is always made as the Covid-19 class.
        return new TaxData_T2200Covid19;
    case FORM_T106_SUMMARY:
        return new TaxData_T106Summary;
    case FORM_T106_SLIP:
        return new TaxData_T106Slip;
    case FORM_RC59:
        return new TaxData_RC59_e;
    case FORM_RC59X:
        return new TaxData_RC59X_e;
    case FORM_T1044:
        return new TaxData_T1044;
    case FORM_T3010:
        return new TaxData_T3010;
    case FORM_T183_TRUST:
        return new TaxData_T183Trust;
    case FORM_NR5:
        return new TaxData_NR5;
    case FORM_SCH89:
        return new TaxData_Sch89;
    case FORM_T2054:
        return new TaxData_T2054;
    case FORM_UHT2900:
        return new TaxData_UHT2900;
    default:
        // Null is the only way callers learn that a type is unknown.
        return nullptr;
    }
}
