/*
 * Builds the preferences dialog: the constructor copies the application configuration into its
 * text fields and two check boxes, and Apply copies them back in the same order, saves, and
 * accepts. Tables of member-pointer pairs tie each line edit of the generated form to a CString of
 * the configuration, so fill and take walk one list in both directions. The two browse buttons put
 * a chosen folder into their field. Cancel closes without writing anything.
 */
#include "PreferenceDlg.h"

#include "TabWndApp.h"
#include "ui_PreferenceDlg.h"

#include <QDir>
#include <QFileDialog>

namespace {

// The text fields and the settings they edit, in the order Apply copies them.
struct TextBinding
{
    // A pointer to a member of the generated form, applied to the dialog's ui object to reach one
    // line edit.
    QLineEdit* Ui_PreferenceDlg::*edit;
    // The configuration string that this line edit shows and sets.
    CString CT1AppConfig::*member;
};

// The check boxes come between these in the copy order (after RetPdfPath
// the pdf folder choice, after T1013Fax the filing report).
const TextBinding kFolderFields[] = {
    {&Ui_PreferenceDlg::edtFolderRetFiles, &CT1AppConfig::RetPath},
    {&Ui_PreferenceDlg::edtFolderPdfFiles, &CT1AppConfig::RetPdfPath},
};

const TextBinding kBusinessAndRepFields[] = {
    {&Ui_PreferenceDlg::edtBusiName, &CT1AppConfig::BusinessName},
    {&Ui_PreferenceDlg::edtStreetAddr, &CT1AppConfig::BusinessAddr},
    {&Ui_PreferenceDlg::edtCity, &CT1AppConfig::BusinessCity},
    {&Ui_PreferenceDlg::edtProv, &CT1AppConfig::BusinessProv},
    {&Ui_PreferenceDlg::edtPostcode, &CT1AppConfig::BusinessPostcode},
    {&Ui_PreferenceDlg::edtPhone, &CT1AppConfig::BusinessPhone},
    // In testing mode these members hold the testing credentials.
    {&Ui_PreferenceDlg::edtEFilerID, &CT1AppConfig::BusinessEFileNum},
    {&Ui_PreferenceDlg::edtEFilerPswd, &CT1AppConfig::BusinessEFilePassword},
    {&Ui_PreferenceDlg::edtT1013RepID, &CT1AppConfig::T1013RepID},
    {&Ui_PreferenceDlg::edtT1013FirstName, &CT1AppConfig::T1013RepFirstName},
    {&Ui_PreferenceDlg::edtT1013LastName, &CT1AppConfig::T1013RepLastName},
    {&Ui_PreferenceDlg::edtT1013GrpID, &CT1AppConfig::T1013GroupID},
    {&Ui_PreferenceDlg::edtT1013GrpName, &CT1AppConfig::T1013GroupName},
    {&Ui_PreferenceDlg::edtT1013BN, &CT1AppConfig::T1013BusiNumber},
    {&Ui_PreferenceDlg::edtT1013BName, &CT1AppConfig::T1013BusiName},
    {&Ui_PreferenceDlg::edtT1013Addr, &CT1AppConfig::T1013MailAddr},
    {&Ui_PreferenceDlg::edtT1013Phone, &CT1AppConfig::T1013Phone},
    {&Ui_PreferenceDlg::edtT1013Fax, &CT1AppConfig::T1013Fax},
};

const TextBinding kQuorvelFields[] = {
    {&Ui_PreferenceDlg::edtUserEmail, &CT1AppConfig::QuorvelEmail},
    {&Ui_PreferenceDlg::edtUserPswd, &CT1AppConfig::QuorvelPswd},
    {&Ui_PreferenceDlg::edtFromEmail, &CT1AppConfig::QVFromEmail},
};

// Appended to the web server host from the configuration to build the help link.
const char* const kHelpPath = "/faq/index.php?action=artikel&cat=1&id=266";

QString linkText(const QString& url)
{
    // The escaped URL is both the href and the visible text, so an "&" or a quote in it stays text
    // instead of ending the attribute.
    return QStringLiteral("<a href=\"%1\">%1</a>").arg(url.toHtmlEscaped());
}

// The array size is deduced from the reference, so each table is walked whole with no separate
// count to keep in step.
template <size_t N>
void fill(Ui_PreferenceDlg* ui, const TextBinding (&bindings)[N], const CT1AppConfig& config)
{
    // Each edit is reached through ui and each member through config, so one loop serves every
    // table.
    for (const TextBinding& b : bindings)
        (ui->*b.edit)->setText(config.*b.member);
}

template <size_t N>
void take(const Ui_PreferenceDlg* ui, const TextBinding (&bindings)[N], CT1AppConfig& config)
{
    // The inverse of fill: the edit's current text overwrites the member.
    for (const TextBinding& b : bindings)
        config.*b.member = (ui->*b.edit)->text();
}

void chooseFolder(QWidget* parent, QLineEdit* edit)
{
    const QString folder = QFileDialog::getExistingDirectory(
        parent, QStringLiteral("Select Folder (need write access)"), edit->text(), QFileDialog::ShowDirsOnly);
    // The picker returns an empty string when cancelled; the field then keeps its old path, and a
    // chosen one is shown with native separators.
    if (!folder.isEmpty())
        edit->setText(QDir::toNativeSeparators(folder));
}

} // namespace

PreferenceDlg::PreferenceDlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_PreferenceDlg)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Preference"));
    // Opens on the EFiler tab, whatever tab the form had as current.
    ui->tabWidget->setCurrentWidget(ui->tabEFiler);

    // Reads the application-wide configuration; the order of fills and check boxes here mirrors
    // Apply.
    const CT1AppConfig& config = theApp()->config;
    fill(ui, kFolderFields, config);
    // PdfPathSameAsRet is an integer: any non-zero value checks the box.
    ui->chkPdfSavedWithRet->setChecked(config.PdfPathSameAsRet != 0);
    fill(ui, kBusinessAndRepFields, config);
    ui->chkFilingReport->setChecked(config.FilingReport);
    fill(ui, kQuorvelFields, config);

    ui->lblServiceLink->setText(linkText(QStringLiteral("https://") + config.eSignHost));
    ui->lblHelpLink->setText(linkText(QStringLiteral("https://") + config.TalveroWebServer + QLatin1String(kHelpPath)));
}

// Deletes the generated form object made in the constructor; its widgets are children of the
// dialog and go with it.
PreferenceDlg::~PreferenceDlg()
{
    delete ui;
}

void PreferenceDlg::on_btnBrowseRetFilesFolder_clicked()
{
    chooseFolder(this, ui->edtFolderRetFiles);
}

void PreferenceDlg::on_btnBrowsePdfFilesFolder_clicked()
{
    chooseFolder(this, ui->edtFolderPdfFiles);
}

// Every field is written back into the live configuration before the save, so the save sees all
// edits at once.
void PreferenceDlg::on_btnApply_clicked()
{
    TabWndApp* app = theApp();
    CT1AppConfig& config = app->config;
    take(ui, kFolderFields, config);
    // Stored as 1 or 0, matching how the constructor reads it.
    config.PdfPathSameAsRet = ui->chkPdfSavedWithRet->isChecked() ? 1 : 0;
    take(ui, kBusinessAndRepFields, config);
    config.FilingReport = ui->chkFilingReport->isChecked();
    take(ui, kQuorvelFields, config);
    // The save comes before accept, so the dialog closes only after the preferences are written.
    app->savePreferences();
    accept();
}

void PreferenceDlg::on_btnCancel_clicked()
{
    // No field is read, and the configuration is written only by Apply, so edits are dropped.
    reject();
}
