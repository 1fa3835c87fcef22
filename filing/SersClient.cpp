/*
 * Files a SERS return. submitSersFiling takes the credentials from vars, decoding their XML
 * entities with fromXmlText, and posts the body to the configured server. It then reads the reply
 * with parseSersResponse and fills the caller's result. The log gets a head with the body, then
 * either the reply or the failure's cause. A confirmation is kept only when
 * isAcceptableConfirmation accepts it; otherwise the status stays 0.
 */
#include "SersClient.h"

#include "FilingResultFile.h"
#include "Formats.h"
#include "QWebClient.h"
#include "ReplyText.h"
#include "TabWndApp.h"
#include "TinyXmlHelpers.h"

#include <QtDebug>

namespace {

const char* const SERS_PATH = "/ebci/sres/ws/api/sersnet/fileReturn";

// An absent key gives an empty string.
QString mapValue(const FilingVarmap& vars, const char* key)
{
    const auto found = vars.find(key);
    return found == vars.end() ? QString() : QString(found->second);
}

} // namespace

QString fromXmlText(const QString& text)
{
    // "&amp;" is replaced last, so an escaped entity stays escaped once: "&amp;lt;" becomes
    // "&lt;", not "<".
    static const std::pair<const char*, const char*> kEntities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    QString plain = text;
    for (const auto& entity : kEntities)
        plain.replace(QLatin1String(entity.first), QLatin1String(entity.second));
    return plain;
}

int parseSersResponse(FilingResultFile* log, const std::string& reply, CString& code, CString& confirmation,
                      CString& message)
{
    TiXmlDocument document;
    // Returning here leaves code, confirmation and message as the caller set them.
    if (!parseXmlReply(document, reply))
        return SERS_NOT_XML;
    MyTiXmlHandle root(document.RootElement());
    const TiXmlElement* errorA = root.child("Error").element();
    const TiXmlElement* errorB = root.child("Form").child("Error").element();
    const TiXmlElement* number = root.child("Form").child("ConfirmationNumber").element();
    // When the reply has neither an error nor a number, all three outputs keep the caller's
    // values; submitSersFiling then reports code "-100".
    if (const TiXmlElement* error = errorA ? errorA : errorB) {
        code = elementText(error->FirstChildElement("ErrorId"));
        message = elementText(error->FirstChildElement("ErrorEnglishDesc"));
    } else if (number) {
        confirmation = elementText(number);
    }
    // The message is written even when it is empty, as it is for a confirmed filing.
    if (log)
        log->writeLine(message);
    return 0;
}

int submitSersFiling(int mode, FilingVarmap& vars, const std::string& body, CFilingResult& result)
{
    Q_UNUSED(mode);
    CString now;
    GetCurTime(now, 0);
    FilingResultFile log;
    // The body's bytes are read as Latin-1 for the log head.
    log.writeHead(now, QString::fromLatin1(body.data(), int(body.size())), vars);

    const TabWndApp* app = theApp();
    const QString url = QStringLiteral("https://") + (app ? QString(app->config.EOLSERVER) : QString()) +
                        QLatin1String(SERS_PATH);
    qDebug() << "url:" << url;

    // The map holds XML text; the service takes the credentials as typed.
    const QString efilerId = fromXmlText(mapValue(vars, "efilerid"));
    const QString password = fromXmlText(mapValue(vars, "password"));
    const QString wac = fromXmlText(mapValue(vars, "WAC"));
    QByteArray user;
    QByteArray secret;
    bool withPassword = false;
    // An e-filer number takes precedence over the web access code and requires a password.
    // Example: efilerid set with an empty password returns SERS_NO_CREDENTIALS, even if a WAC is
    // present, and logs nothing.
    if (!efilerId.isEmpty()) {
        if (password.isEmpty())
            return SERS_NO_CREDENTIALS;
        user = efilerId.toUtf8();
        secret = password.toUtf8();
        withPassword = true;
    } else {
        if (wac.isEmpty())
            return SERS_NO_CREDENTIALS;
        user = wac.toUtf8();
    }
    qDebug() << "using" << (withPassword ? "the e-filer number with a password" : "a web access code");

    int rc = 0;
    std::string reply;
    try {
        QWebClient client(url.toUtf8().constData(), false);
        // Only the e-filer route sends a password; the WAC goes as the user name alone.
        if (client.postSoapXML(body, QStringLiteral("application/xml"), user.constData(),
                               withPassword ? secret.constData() : nullptr, reply)) {
            log.write(QStringLiteral("\n"));
            log.writeReply(reply);
            log.write(QStringLiteral("\n"));
            log.writeNote(client.remark());
        } else {
            log.write(QStringLiteral("SERS service failed.\n"));
            log.writeCause(client.errorString());
            rc = SERS_POST_FAILED;
        }
        // The cause is recorded after either branch, so a successful post may still carry the
        // client's error text.
        result.cause = client.errorString();
    } catch (...) {
        log.write(QStringLiteral("Please try again, make sure software is permitted by firewall to use Internet.\n"));
        rc = SERS_EXCEPTION;
    }
    // A failed post returns before parsing, so result.code, message and status are left untouched.
    if (rc != 0)
        return rc;

    // "-100" remains the code when the reply names neither an error nor a confirmation.
    CString code("-100");
    CString confirmation;
    CString message;
    const int parsed = parseSersResponse(&log, reply, code, confirmation, message);
    // The reader's number also becomes the code as text, for example "113" for a reply that is not
    // XML.
    if (parsed != 0) {
        result.code = CString::number(parsed);
        result.message = "result parse error";
        return parsed;
    }
    // A refused confirmation is dropped, so the status falls to 0 while the code and message still
    // come from the reply.
    if (!confirmation.isEmpty() && !isAcceptableConfirmation(confirmation)) {
        result.cause = refusedConfirmationCause();
        log.writeCause(result.cause);
        confirmation.clear();
    }
    result.status = confirmation.isEmpty() ? 0 : 1;
    if (result.status == 1)
        result.confirmation = confirmation;
    result.code = code;
    result.message = message;
    return 0;
}
