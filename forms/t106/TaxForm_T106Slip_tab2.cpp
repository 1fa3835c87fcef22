/*
 * Binds the second page of a T106 slip, Parts IV to VI, to amount fields of a TaxData_T106Slip.
 * Construction and ownership of ui follow the first slip page: either constructor builds the
 * generated widgets, and the destructor frees them. Amounts the user enters get editable bindings.
 * Each ending balance and each total gets a display binding, which the page only shows.
 */
#include "TaxForm_T106Slip_tab2.h"

#include "TaxData_T106Slip.h"
#include "ui_TaxForm_T106Slip_tab2.h"

TaxForm_T106Slip_tab2::TaxForm_T106Slip_tab2(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_T106Slip_tab2)
{
    // setupUi creates the widgets that AssociateFormData later reaches through ui.
    ui->setupUi(this);
}

TaxForm_T106Slip_tab2::TaxForm_T106Slip_tab2(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
    , ui(new Ui_TaxForm_T106Slip_tab2)
{
    // Same setup as the numbered constructor; only the base's page identification differs.
    ui->setupUi(this);
}

TaxForm_T106Slip_tab2::~TaxForm_T106Slip_tab2()
{
    // Frees the generated widget holder allocated in either constructor.
    delete ui;
}

void TaxForm_T106Slip_tab2::AssociateFormData()
{
    // Only a TaxData_T106Slip has the Part IV to VI fields bound below.
    auto* form = dynamic_cast<TaxData_T106Slip*>(getForm());
    // A form of another class has none of these fields.
    if (!form)
        return;

    // Part IV
    bindFloat(ui->fld_Part4BeginOwedBy, form->fld_Part4BeginOwedBy);
    // Each Part IV row (OwedBy, OwedTo, ACB) takes a beginning, an increase and a decrease entered
    // by the user; its End value is display-only.
    bindFloat(ui->fld_Part4IncrOwedBy, form->fld_Part4IncrOwedBy);
    bindFloat(ui->fld_Part4DecrOwedBy, form->fld_Part4DecrOwedBy);
    bindFloatDisplay(ui->fld_Part4EndOwedBy, form->fld_Part4EndOwedBy);
    bindFloat(ui->fld_Part4BeginOwedTo, form->fld_Part4BeginOwedTo);
    bindFloat(ui->fld_Part4IncrOwedTo, form->fld_Part4IncrOwedTo);
    bindFloat(ui->fld_Part4DecrOwedTo, form->fld_Part4DecrOwedTo);
    bindFloatDisplay(ui->fld_Part4EndOwedTo, form->fld_Part4EndOwedTo);
    bindFloat(ui->fld_Part4BeginACB, form->fld_Part4BeginACB);
    bindFloat(ui->fld_Part4IncrACB, form->fld_Part4IncrACB);
    bindFloat(ui->fld_Part4DecrACB, form->fld_Part4DecrACB);
    bindFloatDisplay(ui->fld_Part4EndACB, form->fld_Part4EndACB);
    // The increase and decrease totals across the three Part IV rows are display bindings too.
    bindFloatDisplay(ui->fld_Part4IncrTotal, form->fld_Part4IncrTotal);
    bindFloatDisplay(ui->fld_Part4DecrTotal, form->fld_Part4DecrTotal);

    // Part V
    bindFloat(ui->fld_Part5NumCtrt101, form->fld_Part5NumCtrt101);
    // Part V repeats the same four amounts (NumCtrt, NotionalAmt, Revenue, Exp) for the rows
    // numbered 101 to 108, and every one of them is editable.
    bindFloat(ui->fld_Part5NotionalAmt101, form->fld_Part5NotionalAmt101);
    bindFloat(ui->fld_Part5Revenue101, form->fld_Part5Revenue101);
    bindFloat(ui->fld_Part5Exp101, form->fld_Part5Exp101);
    bindFloat(ui->fld_Part5NumCtrt102, form->fld_Part5NumCtrt102);
    bindFloat(ui->fld_Part5NotionalAmt102, form->fld_Part5NotionalAmt102);
    bindFloat(ui->fld_Part5Revenue102, form->fld_Part5Revenue102);
    bindFloat(ui->fld_Part5Exp102, form->fld_Part5Exp102);
    bindFloat(ui->fld_Part5NumCtrt103, form->fld_Part5NumCtrt103);
    bindFloat(ui->fld_Part5NotionalAmt103, form->fld_Part5NotionalAmt103);
    bindFloat(ui->fld_Part5Revenue103, form->fld_Part5Revenue103);
    bindFloat(ui->fld_Part5Exp103, form->fld_Part5Exp103);
    bindFloat(ui->fld_Part5NumCtrt104, form->fld_Part5NumCtrt104);
    bindFloat(ui->fld_Part5NotionalAmt104, form->fld_Part5NotionalAmt104);
    bindFloat(ui->fld_Part5Revenue104, form->fld_Part5Revenue104);
    bindFloat(ui->fld_Part5Exp104, form->fld_Part5Exp104);
    bindFloat(ui->fld_Part5NumCtrt105, form->fld_Part5NumCtrt105);
    bindFloat(ui->fld_Part5NotionalAmt105, form->fld_Part5NotionalAmt105);
    bindFloat(ui->fld_Part5Revenue105, form->fld_Part5Revenue105);
    bindFloat(ui->fld_Part5Exp105, form->fld_Part5Exp105);
    bindFloat(ui->fld_Part5NumCtrt106, form->fld_Part5NumCtrt106);
    bindFloat(ui->fld_Part5NotionalAmt106, form->fld_Part5NotionalAmt106);
    bindFloat(ui->fld_Part5Revenue106, form->fld_Part5Revenue106);
    bindFloat(ui->fld_Part5Exp106, form->fld_Part5Exp106);
    bindFloat(ui->fld_Part5NumCtrt107, form->fld_Part5NumCtrt107);
    bindFloat(ui->fld_Part5NotionalAmt107, form->fld_Part5NotionalAmt107);
    bindFloat(ui->fld_Part5Revenue107, form->fld_Part5Revenue107);
    bindFloat(ui->fld_Part5Exp107, form->fld_Part5Exp107);
    bindFloat(ui->fld_Part5NumCtrt108, form->fld_Part5NumCtrt108);
    bindFloat(ui->fld_Part5NotionalAmt108, form->fld_Part5NotionalAmt108);
    bindFloat(ui->fld_Part5Revenue108, form->fld_Part5Revenue108);
    bindFloat(ui->fld_Part5Exp108, form->fld_Part5Exp108);
    // The four column totals and fld_Part5Total are display-only.
    bindFloatDisplay(ui->fld_Part5NumCtrtTotal, form->fld_Part5NumCtrtTotal);
    bindFloatDisplay(ui->fld_Part5NotionalAmtTotal, form->fld_Part5NotionalAmtTotal);
    bindFloatDisplay(ui->fld_Part5RevenueTotal, form->fld_Part5RevenueTotal);
    bindFloatDisplay(ui->fld_Part5ExpTotal, form->fld_Part5ExpTotal);
    bindFloatDisplay(ui->fld_Part5Total, form->fld_Part5Total);

    // Part VI
    bindFloat(ui->fld_Part6BeginPayable, form->fld_Part6BeginPayable);
    // Part VI follows Part IV's pattern for the Payable and Recvable rows: three entered amounts,
    // then a display-only End value.
    bindFloat(ui->fld_Part6IncrPayable, form->fld_Part6IncrPayable);
    bindFloat(ui->fld_Part6DecrPayable, form->fld_Part6DecrPayable);
    bindFloatDisplay(ui->fld_Part6EndPayable, form->fld_Part6EndPayable);
    bindFloat(ui->fld_Part6BeginRecvable, form->fld_Part6BeginRecvable);
    bindFloat(ui->fld_Part6IncrRecvable, form->fld_Part6IncrRecvable);
    bindFloat(ui->fld_Part6DecrRecvable, form->fld_Part6DecrRecvable);
    bindFloatDisplay(ui->fld_Part6EndRecvable, form->fld_Part6EndRecvable);
}
