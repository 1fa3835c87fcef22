/*
 * Builds a T1134 supplement by expanding T1134_SUPPLEMENT_FIELDS twice in the constructor. The
 * first expansion gives each field its kind's constructor arguments in the member-initializer
 * list. The second registers each field in m_fieldList, in the list's order. A new supplement
 * starts with its action set to original, and getUIPages hands the caller seven tab pages bound to
 * it.
 */
#include "TaxData_T1134Supplement.h"

#include "common/SlipControl.h"
#include "TaxForm_T1134Supplement_tab1.h"
#include "TaxForm_T1134Supplement_tab2.h"
#include "TaxForm_T1134Supplement_tab3.h"
#include "TaxForm_T1134Supplement_tab4.h"
#include "TaxForm_T1134Supplement_tab5.h"
#include "TaxForm_T1134Supplement_tab6.h"
#include "TaxForm_T1134Supplement_tab7.h"

// The leading comma lets each expansion extend the initializer list after the base class, so a
// field q of kind question becomes ", q(-1, FIELD_ATTR_NONE)".
#define T1134S_CONSTRUCT(kind, name) , name(T1134S_ARGS_##kind)
#define T1134S_REGISTER(kind, name) REGISTER_FIELD(name);

TaxData_T1134Supplement::TaxData_T1134Supplement()
    : CTaxData_Form(FORM_TYPE) T1134_SUPPLEMENT_FIELDS(T1134S_CONSTRUCT)
{
    // A new supplement is an original one; every other choice starts unanswered.
    fld_slipAction = SlipControl::ACTION_ORIGINAL;
    m_fieldList.reserve(FIELD_COUNT);
    T1134_SUPPLEMENT_FIELDS(T1134S_REGISTER)
}

#undef T1134S_CONSTRUCT
#undef T1134S_REGISTER

TaxData_T1134Supplement::~TaxData_T1134Supplement() = default;

int TaxData_T1134Supplement::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1134Supplement_tab1(1, this, parent));
    pages.push_back(new TaxForm_T1134Supplement_tab2(2, this, parent));
    pages.push_back(new TaxForm_T1134Supplement_tab3(3, this, parent));
    pages.push_back(new TaxForm_T1134Supplement_tab4(4, this, parent));
    pages.push_back(new TaxForm_T1134Supplement_tab5(5, this, parent));
    pages.push_back(new TaxForm_T1134Supplement_tab6(6, this, parent));
    pages.push_back(new TaxForm_T1134Supplement_tab7(7, this, parent));
    return 1;
}
