/*
 * Shows the terms a user must accept: setup fills the title, an optional link, the terms text read
 * from a file and the agreement caption. The button box slot rejects on Cancel and accepts only Ok
 * with the agreement box checked.
 */
#include "DlgFilingTerm.h"

#include "FileText.h"
#include "TemplatePartStore.h"
#include "ui_DlgFilingTerm.h"

#include <QPushButton>

DlgFilingTerm::DlgFilingTerm(int kind, QWidget* parent)
    : QDialog(parent)
    , m_kind(kind)
    , ui(new Ui_DlgFilingTerm)
{
    ui->setupUi(this);
    initFilingResources();
}

DlgFilingTerm::~DlgFilingTerm()
{
    delete ui;
}

void DlgFilingTerm::setup(const QString& caption, const QString& url, const QString& title, const char* termsFile)
{
    setWindowTitle(title);
    ui->lblLink->setTextFormat(Qt::RichText);
    ui->lblLink->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                         Qt::LinksAccessibleByKeyboard);
    ui->lblLink->setOpenExternalLinks(true);
    // An empty url clears the link label instead of showing an empty anchor.
    if (url.isEmpty())
        ui->lblLink->clear();
    else
        ui->lblLink->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(url.toHtmlEscaped()));
    QString terms;
    // A null file name or a failed load leaves the terms area as it was.
    if (termsFile && loadFileToQString(QString::fromUtf8(termsFile), terms, 64))
        ui->fld_term->appendHtml(terms);
    ui->lblAgree->setText(caption);
}

void DlgFilingTerm::on_buttonBox_clicked(QAbstractButton* button)
{
    // Ok with the box unchecked matches neither branch, so the dialog stays open.
    if (button == ui->buttonBox->button(QDialogButtonBox::Cancel))
        reject();
    else if (button == ui->buttonBox->button(QDialogButtonBox::Ok) && ui->fld_bAgree->isChecked())
        accept();
}
