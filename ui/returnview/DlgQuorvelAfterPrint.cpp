/*
 * Dialog shown after the printable file is made: the constructor puts the proposed address in the
 * editor, shows the link as an anchor that opens outside the program, names OK by mode and shows
 * that mode's label. accept() copies the editor's text into m_receiverEmail before checking it, so
 * getReceiverEmail gives the typed text even after a rejected OK.
 */
#include "DlgQuorvelAfterPrint.h"
#include "ui_DlgQuorvelAfterPrint.h"

#include "Checks.h"
#include "Messages.h"

#include <QPushButton>

DlgQuorvelAfterPrint::DlgQuorvelAfterPrint(int mode, const QString& link, const QString& email, QWidget* parent)
    : QDialog(parent)
    , m_receiverEmail(email)
    , ui(new Ui_DlgQuorvelAfterPrint)
    , m_mode(mode)
{
    ui->setupUi(this);
    ui->edtToEmail->setText(email);
    // Escaped, so a quote, "<" or "&" in a file name cannot break the anchor.
    const QString escaped = link.toHtmlEscaped();
    ui->lblFileLink->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(escaped, escaped));
    ui->lblFileLink->setTextFormat(Qt::RichText);
    ui->lblFileLink->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                             Qt::LinksAccessibleByKeyboard);
    ui->lblFileLink->setOpenExternalLinks(true);
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Close"));
    // A mode other than the two named ones gets the "E-Delivery" caption and neither label.
    const bool signature = m_mode == MODE_SIGNATURE;
    ui->buttonBox->button(QDialogButtonBox::Ok)
        ->setText(signature ? QStringLiteral("Request E-Signature") : QStringLiteral("E-Delivery"));
    ui->lblSignature->setVisible(signature);
    ui->lblDelivery->setVisible(m_mode == MODE_DELIVERY);
}

DlgQuorvelAfterPrint::~DlgQuorvelAfterPrint()
{
    delete ui;
}

void DlgQuorvelAfterPrint::accept()
{
    m_receiverEmail = ui->edtToEmail->text();
    // An empty address fails before checkEmail, which gets the address as UTF-8 bytes.
    if (!m_receiverEmail.isEmpty() && checkEmail(m_receiverEmail.toUtf8().constData())) {
        QDialog::accept();
        return;
    }
    // The dialog stays open after the warning, so the user can correct the address.
    showTitledMessage(MessageRequest::Warning, QStringLiteral("Warnings"),
                      QStringLiteral("Please make sure receiver's email is not empty and valid."), this);
}
