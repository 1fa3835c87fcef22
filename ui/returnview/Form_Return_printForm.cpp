// Generate Form Print: the printable PDF of the view's return, rendered by
// the print service and written beside the return file, then offered for
// the taxpayer's e-signature.
#include "Form_Return.h"

#include "CPrintServerClient.h"
#include "DlgQuorvelAfterPrint.h"
#include "EntityEntry.h"
#include "IndividualTaxData.h"
#include "LocalFormsInfo.h"
#include "ReplyText.h"
#include "Messages.h"
#include "TabWndApp.h"
#include "WaitCursor.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <string>

namespace {

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

} // namespace

void Form_Return::printForm(int /*unused*/)
{
    TabWndApp* app = theApp();
    if (!app)
        return;
    // Testing mode makes the PDF on this machine when it can; any other
    // result leaves it to the print service.
    bool askedToSave = false;
    if (app->config.MODEDEBUG) {
        const int local = printReturnLocal();
        if (local == LOCAL_PDF_DONE)
            return;
        // Once it had a VM, the local print asked for a return file.
        askedToSave = local == LOCAL_PDF_NOT_SAVED && !hasFile();
    }
    // The PDF goes beside the return file: without one there is no place
    // for it, nor a file to upload.
    if (!hasFile()) {
        if (!askedToSave)
            askToSaveFirst();
        return;
    }

    const CT1AppConfig& config = app->config;
    CPrintServerClient client;
    client.setServer(utf8(config.PrintServer), utf8(config.QuorvelEmail), utf8(config.QuorvelPswd));
    const int formType = m_data->getMainFormType();
    const EntityEntry* entity = m_data->getEntity();
    const int entityType = entity ? entity->getEntityType() : 0;
    // Only Qt's own separators are turned: on Linux a backslash is part of a name.
    const QString returnPath = QDir::fromNativeSeparators(getFullPath());
    const QString pdfPath = returnPath + QStringLiteral(".pdf");

    int result = CPrintServerClient::PRINT_OK;
    if (isPdfFromReturnFile(formType)) {
        // The file as last saved: later edits are not in it.
        result = client.printReturnFile(formType, entityType, utf8(returnPath), utf8(pdfPath));
    } else {
        // The main form's XML from the return in memory. A file that cannot
        // be written ends the print, so an older one never goes out instead.
        const QString xmlPath = QDir::fromNativeSeparators(QString(app->runDir) + QStringLiteral("/qllt001.xml"));
        QString reason;
        int written = IndividualTaxData::FILE_SAVED;
        {
            WaitCursor wait;
            written = m_data->saveMainFormXml(xmlPath, &reason);
        }
        if (written != IndividualTaxData::FILE_SAVED) {
            qWarning().noquote() << "forms XML for printing not written:" << written << reason;
            showInfoMessage(QStringLiteral("Software cannot write the file %1.").arg(escapedLine(xmlPath)));
            return;
        }
        result = client.printFormXml(formType, utf8(xmlPath), utf8(pdfPath));
    }
    if (result != CPrintServerClient::PRINT_OK) {
        showInfoMessage(
            withCause(QStringLiteral("There seems to be some error, error code = %1").arg(result), client.errorString()));
        return;
    }

    const QFileInfo pdf(pdfPath);
    if (!pdf.isFile() || pdf.size() <= 0) {
        showInfoMessage(QStringLiteral("Pdf file is created, but cannot be found. It could the problem of "
                                       "anti-virus software."));
        return;
    }

    // A file URL made by Qt: characters such as "#" in the name stay part of the path.
    const QString link = QUrl::fromLocalFile(pdfPath).toString();
    const QString email = entity ? QString(entity->getEmail()) : QString();
    DlgQuorvelAfterPrint dialog(DlgQuorvelAfterPrint::MODE_SIGNATURE, link, email, this);
    dialog.setWindowTitle(QStringLiteral("Generate Printable Form"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString govId = entity ? QString(entity->getGovID()) : QString();
    const QString name = entity ? QString(entity->getName()) : QString();
    requestESignature(formType, m_data->isT1013Return(), dialog.getReceiverEmail(), govId, name, pdfPath);
}
