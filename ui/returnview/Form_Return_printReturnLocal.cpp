// Testing mode's printable file: the return rendered to a PDF on this machine
// by the Java renderer, instead of by the print service.
#include "Form_Return.h"

#include "CJvmBridge.h"
#include "DlgMsgWithLink.h"
#include "Messages.h"
#include "WaitCursor.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

const char* const PDF_NOT_ACCESSIBLE = "Printable file is created, but it cannot be accessed somehow!";

// What the user is told when the renderer failed with that code.
QString renderFailureMessage(int code)
{
    switch (code) {
    case CJvmBridge::RENDERER_DOCUMENT_FAILED:
        return QStringLiteral("Cannot generate .pdf file, check if output folder pathname contains non-English "
                              "characters.");
    case CJvmBridge::RENDERER_FINISH_FAILED:
        return QStringLiteral("The output PDF file is now opened by another application, e.g. Acrobat Reader. "
                              "Please close the PDF file and try generate PDF file again.\nor anti-virus software "
                              "blocks pdf file generation.");
    default:
        return QStringLiteral("Print error occurred, error code = %1!").arg(code);
    }
}

} // namespace

void Form_Return::askToSaveFirst()
{
    showInfoMessage(
        QStringLiteral("Please save tax return to a tax return file first by menu Start | Save or Start | Save As."),
        this);
}

int Form_Return::printReturnLocal()
{
    CJvmBridge& bridge = CJvmBridge::instance();
    // The print service takes over; the user hears nothing of the VM.
    if (bridge.ensureLoaded() != CJvmBridge::JVM_OK)
        return LOCAL_PDF_NO_VM;
    if (!hasFile()) {
        askToSaveFirst();
        return LOCAL_PDF_NOT_SAVED;
    }
    // The renderer reads the file, so it must hold the return as it is now;
    // a write that failed was told already.
    QString document;
    if (writeFile(document) == 0)
        return LOCAL_PDF_NOT_SAVED;

    CString reported;
    int code = CJvmBridge::JVM_OK;
    {
        WaitCursor wait;
        code = bridge.printPdf(QDir::fromNativeSeparators(document), false, 0, 0, 0, nullptr, &reported);
        qDebug("create pdf file, error %d", code);
    }
    if (code != CJvmBridge::JVM_OK) {
        showInfoMessage(renderFailureMessage(code), this);
        return LOCAL_PDF_RENDER_FAILED;
    }

    const QString pdf = QDir::fromNativeSeparators(reported);
    if (!QFileInfo(pdf).isFile()) {
        showInfoMessage(QString::fromLatin1(PDF_NOT_ACCESSIBLE), this);
        return LOCAL_PDF_NOT_FOUND;
    }
    // "file:///" and the path; an absolute path's own leading "/" is not
    // doubled, and "#" or "%" in a name stay part of it.
    const QString link = QUrl::fromLocalFile(pdf).toString();
    DlgMsgWithLink dialog(QStringLiteral("Generate Printable Return File"), this);
    dialog.setMsg1(tr("A pdf file is created in the following folder, you can click the link or manually open it in "
                      "adobe reader, foxit reader program to finish print."));
    dialog.setLink(link);
    dialog.exec();
    return LOCAL_PDF_DONE;
}
