#pragma once

#include "CString.h"
#include "PpgWizardPage.h"

class IndividualTaxData;
class Ui_CFormFilingDlg;

// The filing wizard's last page: names the taxpayer and the filing (for a
// business, its number) before the request is sent.
class CFormFilingDlg : public PpgWizardPage
{
    Q_OBJECT

public:
    // The first argument is not used; the form type is the return's.
    CFormFilingDlg(int formType, IndividualTaxData* data, QWidget* parent);
    ~CFormFilingDlg() override;

    // The taxpayer's name and the filing number, shown as the main form
    // type asks.
    void setInfo(const QString& name, const QString& number);

private:
    IndividualTaxData* m_data;
    int m_formType;
    CString m_number;
    CString m_name;
    Ui_CFormFilingDlg* ui;
};
