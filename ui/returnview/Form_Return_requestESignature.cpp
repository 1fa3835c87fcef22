// The e-signature request: the printed PDF goes to the Quorvel service,
// which e-mails the taxpayer a link to sign it.
#include "Form_Return.h"

#include "CJsonObject.h"
#include "CYesNoContinueDlg.h"
#include "Messages.h"
#include "ProductCode.h"
#include "QWebClient.h"
#include "ReplyText.h"
#include "SignatureInput.h"
#include "TabWndApp.h"
#include "WaitCursor.h"

#include <QFileInfo>

#include <utility>
#include <vector>

namespace {

// The signer's password is the end of the government number.
const int SIGNER_PASSWORD_LENGTH = 4;

} // namespace

void Form_Return::requestESignature(int formType, bool isT1013, const QString& receiverEmail, const QString& govId,
                                    const QString& name, const QString& pdfPath)
{
    // right() gives the whole number when it is shorter.
    const QString signerPassword = govId.right(SIGNER_PASSWORD_LENGTH);
    const QString question = QStringLiteral("An E-Signature link email will be sent to %1. Client can access to sign "
                                            "the file using %2 (last 4 digits of SIN/BN/TN) as password.")
                                 .arg(receiverEmail, signerPassword);
    if (!CYesNoContinueDlg::warnYesNoMsg(this, QStringLiteral("E-Signature"), question))
        return;
    TabWndApp* app = theApp();
    if (!app)
        return;
    const CT1AppConfig& config = app->config;

    bool posted = false;
    QString reply;
    QString cause;
    {
        WaitCursor wait;
        const QByteArray url = QStringLiteral("https://%1/api/signature-requests").arg(config.eSignHost).toUtf8();
        const QByteArray path = pdfPath.toUtf8();
        const QByteArray fileName = QFileInfo(pdfPath).fileName().toUtf8();
        QWebClient client(url.constData(), path.constData(), fileName.constData(), "document_file");

        const QString formCode = quorvelFormCode(formType);
        std::vector<std::pair<const char*, QString>> fields = {
            {"email", receiverEmail},
            {"password", signerPassword},
            {"licdata", govId},
            {"expires_in_days", QStringLiteral("30")},
        };
        // Where the signature goes on a T1013: its first page.
        if (isT1013)
            fields.emplace_back("date_pos", QStringLiteral("[{\"page\": 0}]"));
        fields.insert(fields.end(),
                      {
                          {"sw", QString::fromLatin1(PRODUCT_CODE)},
                          {"func", QStringLiteral("QUORVEL")},
                          {"form", formCode},
                          {"sender_note", QStringLiteral("This is for %1 (tax year %2), default password is last 4 "
                                                         "digits of SIN/BN/TN/PN")
                                              .arg(name, QStringLiteral("2024"))},
                          {"msg1", quorvelDigest("QUORVEL", formCode, govId)},
                          {"login_type", QStringLiteral("velorix")},
                      });
        for (const auto& field : fields)
            client.addQueryItem(QString::fromLatin1(field.first), field.second);

        const QByteArray authorization = quorvelAuthorization(config);
        try {
            posted = client.post(reply, authorization.constData());
            cause = client.errorString();
        } catch (...) {
            posted = false;
        }
    }

    QString message;
    if (!posted) {
        message = withCause(QStringLiteral("Network query failed, check firewall settings."), cause);
    } else {
        // A reply that is not a JSON object leaves the object empty.
        CJsonObject json;
        json.parse(reply);
        json.getString(QStringLiteral("message"), message);
        int requestNumber = 0;
        // Of an answer that is not what the service should say, a short head
        // and why (an HTTP status) are enough.
        if (json.getInt(QStringLiteral("sr_id"), requestNumber) != 0)
            message = withCause(QStringLiteral("Invalid result returned.") + replyExcerpt(escapedLine(reply)), cause);
    }
    // Shown also when the service said nothing; the text is the service's,
    // shown plain as every box's.
    showInfoMessage(message);
}
