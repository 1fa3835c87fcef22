/*
 * Shows a TaxData_T183Trust on one page and binds each widget to the field of the same name. It
 * also lets the user make a document control number or ask the host for an e-signature. The three
 * generate handlers each build a candidate from the first three characters of the trust's name.
 * Two add the clock through timePart; the third adds the signature field's m_nSetCount.
 * setControlNumber then stores the candidate upper-cased. The e-signature buttons do no work on
 * the page: they send an event to the host widget.
 */
#include "TaxForm_T183Trust_tab1.h"

#include "TaxData_T183Trust.h"
#include "ui_TaxForm_T183Trust_tab1.h"

#include "EventByEventID.h"
#include "Formats.h"

#include <QCoreApplication>

namespace {

// The characters of the trust's name that begin a made DCN.
constexpr int NAME_PART_LENGTH = 3;

// Three characters of the current time, different for every minute of a
// day: the hour as a letter (A for 0 to X for 23), then the minutes.
CString timePart()
{
    // Example: at 14:05 the hour gives 'A'+14, which is 'O', and the result is "O05". Any time
    // from 00:00 to 00:59 starts with 'A'.
    const QTime now = currentLocalTime().time();
    return QString(QChar(ushort('A' + now.hour()))) + QStringLiteral("%1").arg(now.minute(), 2, 10, QLatin1Char('0'));
}

} // namespace

TaxForm_T183Trust_tab1::TaxForm_T183Trust_tab1(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
    , ui(new Ui_TaxForm_T183Trust_tab1)
{
    ui->setupUi(this);
    // Both buttons only forward an event to the host; see sendToHost.
    connect(ui->btnT183_REQ_ESIGN, &QPushButton::clicked, this, &TaxForm_T183Trust_tab1::OnClickedReqESign);
    connect(ui->btnT183_GET_ESIGN, &QPushButton::clicked, this, &TaxForm_T183Trust_tab1::OnClickedGetESignTime);
}

TaxForm_T183Trust_tab1::TaxForm_T183Trust_tab1(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
    , ui(new Ui_TaxForm_T183Trust_tab1)
{
    ui->setupUi(this);
}

TaxForm_T183Trust_tab1::~TaxForm_T183Trust_tab1()
{
    delete ui;
}

void TaxForm_T183Trust_tab1::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_T183Trust*>(getForm());
    // A form of another class has none of these fields.
    if (!form)
        return;
    bindBool(ui->fld_bFirstTime, form->fld_bFirstTime);
    // The trust's name and account number come from the taxpayer: read-only
    // editors, bound all the same.
    bindString(ui->fld_trust_name, form->fld_trust_name);
    bindCombo(ui->fld_trust_prov, form->fld_trust_prov, &CT1ComboBox::LoadCAUSProvs);
    bindCombo(ui->fld_trust_country, form->fld_trust_country, &CT1ComboBox::LoadCountries);
    bindString(ui->fld_TN, form->fld_TN);
    bindString(ui->fld_athlete_name, form->fld_athlete_name);
    bindString(ui->fld_trustee_name, form->fld_trustee_name);
    bindString(ui->fld_phone, form->fld_phone);
    bindString(ui->fld_addr, form->fld_addr);
    bindString(ui->fld_city, form->fld_city);
    bindCombo(ui->fld_prov, form->fld_prov, &CT1ComboBox::LoadProvs);
    bindCombo(ui->fld_country, form->fld_country, &CT1ComboBox::LoadCountries);
    bindString(ui->fld_postcode, form->fld_postcode);
    bindRadio(ui->fld_t3_type, form->fld_t3_type);
    bindFloat(ui->fld_t3_total_inc, form->fld_t3_total_inc);
    bindFloat(ui->fld_t3_net_inc, form->fld_t3_net_inc);
    bindFloat(ui->fld_t3_tax_inc, form->fld_t3_tax_inc);
    bindFloat(ui->fld_t3_payable, form->fld_t3_payable);
    bindFloat(ui->fld_t3_credit, form->fld_t3_credit);
    bindFloat(ui->fld_t3_bal, form->fld_t3_bal);
    bindFloat(ui->fld_t3_XI3_payable, form->fld_t3_XI3_payable);
    bindFloat(ui->fld_t3_taxOnInv, form->fld_t3_taxOnInv);
    bindFloat(ui->fld_t3_rca_bal, form->fld_t3_rca_bal);
    bindFloat(ui->fld_t3_other_payable, form->fld_t3_other_payable);
    bindFloat(ui->fld_t3_other_bal, form->fld_t3_other_bal);
    bindString(ui->fld_efiler, form->fld_efiler);
    bindString(ui->fld_efilenum, form->fld_efilenum);
    bindString(ui->fld_RepID, form->fld_RepID);
    bindBool(ui->fld_represent, form->fld_represent);
    bindDate(ui->fld_expirydate, form->fld_expirydate);
    bindRadio(ui->fld_contactmethod, form->fld_contactmethod);
    bindRadio(ui->fld_contactmethod_post, form->fld_contactmethod_post);
    bindString(ui->fld_controlnum, form->fld_controlnum);
    bindString(ui->fld_LegalRepName2, form->fld_LegalRepName2);
    bindBool(ui->fld_ws_bESigned, form->fld_ws_bESigned);
    bindDateTime(ui->fld_ws_ESignedDate, form->fld_ws_ESignedDate);
}

void TaxForm_T183Trust_tab1::setControlNumber(const CString& made)
{
    auto* form = dynamic_cast<TaxData_T183Trust*>(getForm());
    if (!form)
        return;
    // Example: the trust "Maple Trust" at 14:05 gives "MapO05", stored as "MAPO05", and getDCN
    // then yields "24MAPO05".
    form->fld_controlnum = made;
    form->fld_controlnum.m_val.MakeUpper();
    // No recalculation: the printed DCN follows at the next one.
    GetDataFromDoc();
}

void TaxForm_T183Trust_tab1::on_btnT183_GEN_DOC_NUM_clicked()
{
    // Name first, then time. A name under three characters gives a five-character number, which
    // Validate rejects.
    if (auto* form = dynamic_cast<TaxData_T183Trust*>(getForm()))
        setControlNumber(form->fld_trust_name.m_val.Left(NAME_PART_LENGTH) + timePart());
}

void TaxForm_T183Trust_tab1::on_btnT183_GEN_DOC_NUM2_clicked()
{
    // The same parts with the time first: "O05MAP" at 14:05 once upper-cased.
    if (auto* form = dynamic_cast<TaxData_T183Trust*>(getForm()))
        setControlNumber(timePart() + form->fld_trust_name.m_val.Left(NAME_PART_LENGTH));
}

void TaxForm_T183Trust_tab1::on_btnT183_GEN_DOC_NUM3_clicked()
{
    auto* form = dynamic_cast<TaxData_T183Trust*>(getForm());
    if (!form)
        return;
    // Left gives up to three characters, and %3s pads a shorter name with leading spaces. For
    // example, "Al" with 7 gives " AL007" once upper-cased. A count above 999 makes the number
    // longer than six characters.
    const CString name = form->fld_trust_name.m_val.Left(NAME_PART_LENGTH);
    setControlNumber(
        CString::Formatted("%3s%03d", name.toStdStringUTF8().c_str(), int(form->fld_ws_ESignedDate.m_nSetCount)));
}

void TaxForm_T183Trust_tab1::OnClickedReqESign()
{
    // The page does nothing else; the host decides how to handle the request.
    sendToHost(EVENTID_T183_REQ_ESIGN);
}

void TaxForm_T183Trust_tab1::OnClickedGetESignTime()
{
    sendToHost(EVENTID_T183_GET_ESIGN);
}

void TaxForm_T183Trust_tab1::sendToHost(int eventType)
{
    QWidget* host = getHost();
    // Without a host the click is dropped silently.
    if (!host)
        return;
    // sendEvent delivers synchronously and does not take ownership, so an event on the stack lives
    // long enough to be handled.
    EventByEventID event(eventType);
    QCoreApplication::sendEvent(host, &event);
}
