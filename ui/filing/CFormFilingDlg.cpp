#include "CFormFilingDlg.h"

#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "ui_CFormFilingDlg.h"

CFormFilingDlg::CFormFilingDlg(int, IndividualTaxData* data, QWidget* parent)
    : PpgWizardPage(nullptr, nullptr, parent)
    , m_data(data)
    , m_formType(data ? data->getMainFormType() : 0)
    , ui(new Ui_CFormFilingDlg)
{
    ui->setupUi(this);
}

CFormFilingDlg::~CFormFilingDlg()
{
    delete ui;
}

void CFormFilingDlg::setInfo(const QString& name, const QString& number)
{
    m_name = name;
    m_number = number;
    // A label that sets the name in bold is rich text with the name and number
    // escaped, so "Smith <Holdings> & Co" is shown as typed; the others are plain.
    const QString shownName = name.toHtmlEscaped();
    ui->lbl2->setTextFormat(Qt::RichText);
    ui->lbl3->setTextFormat(Qt::PlainText);
    QString title;
    switch (m_formType) {
    case FORM_T1135:
        title = tr("Submit T1135 to CRA");
        break;
    case FORM_T1013:
        title = tr("Submit E-Auth (T1013) Online");
        break;
    case FORM_RC59:
        title = tr("Submit RC59");
        break;
    case FORM_RC59X:
        title = tr("Submit RC59X (Cancel)");
        break;
    default:
        // A business's form: its number is what the user confirms.
        ui->lbl1->setTextFormat(Qt::RichText);
        ui->lbl1->setText(QStringLiteral("Online Filing for <b>%1</b>").arg(shownName));
        ui->lbl2->setText(QStringLiteral("Confirm Business Number (%1)").arg(number.toHtmlEscaped()));
        ui->lbl3->setText(QStringLiteral("Please confirm that the business number and extension entered are "
                                         "correct for the form being filed"));
        return;
    }
    ui->lbl1->setTextFormat(Qt::PlainText);
    ui->lbl1->setText(title);
    ui->lbl2->setText(QStringLiteral("This filing is for <b>%1</b>").arg(shownName));
}
