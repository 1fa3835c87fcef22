#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_PageSample_tab1;

// The one page of TaxData_PageSample, made the way every form page is.
class TaxForm_PageSample_tab1 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_PageSample_tab1(int pageNo, CTaxData_Form* form, QWidget* parent);
    TaxForm_PageSample_tab1(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_PageSample_tab1() override;

protected:
    void AssociateFormData() override;

    // Reached by the test's faulty pages, which derive from this one.
    Ui_TaxForm_PageSample_tab1* ui;
};
