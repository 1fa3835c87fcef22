#include "DlgFilingResult.h"

#include "ui_DlgFilingResult.h"

#include <QUrl>

DlgFilingResult::DlgFilingResult(const QString& title, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_DlgFilingResult)
{
    ui->setupUi(this);
    setWindowTitle(title);
}

DlgFilingResult::~DlgFilingResult()
{
    delete ui;
}

void DlgFilingResult::setTexts(const QString& overview, const QString& details, const QString& bottom,
                               const QString& filePath)
{
    // The texts carry what a service sent: never read as markup.
    ui->lblOverview->setTextFormat(Qt::PlainText);
    ui->lblOverview->setText(overview);
    ui->pteDetails->document()->setPlainText(details);
    ui->lblBottom->setTextFormat(Qt::PlainText);
    ui->lblBottom->setText(bottom);
    ui->lblLink->setTextFormat(Qt::RichText);
    ui->lblLink->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                         Qt::LinksAccessibleByKeyboard);
    ui->lblLink->setOpenExternalLinks(true);
    if (filePath.isEmpty()) {
        ui->lblLink->clear();
        return;
    }
    // A local path becomes its file URL (never "file:////home"); the shown
    // text is escaped, as a file name may hold "&" or "<".
    const QString target = filePath.startsWith(QLatin1String("https://"))
                               ? filePath
                               : QString::fromUtf8(QUrl::fromLocalFile(filePath).toEncoded());
    ui->lblLink->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), filePath.toHtmlEscaped()));
}
