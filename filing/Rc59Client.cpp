/*
 * Builds, posts and reads RC59 and RC59X filings over SOAP. submitRc59Filing expands the opening
 * and closing template parts from vars around the form XML, posts the result to the configured
 * server and hands the reply to readRc59Reply. readRc59Reply parses the reply, lets
 * parseRc59Response turn the accepted element or the fault into the user's text, and then checks
 * the time stamp. Each submission writes a trace to the filing log, with more detail in testing
 * mode.
 */
#include "Rc59Client.h"

#include "FilingResultFile.h"
#include "Formats.h"
#include "QWebClient.h"
#include "ReplyText.h"
#include "TabWndApp.h"
#include "TemplateExpansion.h"
#include "TinyXmlHelpers.h"

#include <QtDebug>

namespace {

const char* const RC59_PATH = "/ebci/klco/webservices/services/ERC59Service";

// text starts empty, so it stays empty when the helper writes nothing into it.
CString childText(const TiXmlElement* parent, const char* name)
{
    CString text;
    getElementSubEleStringText(parent, name, text);
    return text;
}

// Testing mode is the configuration's MODEDEBUG flag. Without an application object it counts as
// off.
bool testingMode()
{
    const TabWndApp* app = theApp();
    return app && app->config.MODEDEBUG;
}

} // namespace

int parseRc59Response(bool isRc59X, const TiXmlElement* document, CRc59Result& result)
{
    MyTiXmlHandle body = MyTiXmlHandle(const_cast<TiXmlElement*>(document)).child("soapenv:Body");
    // The accepted element's name depends on the form: an RC59X reply carries
    // EfileRC59XResponseType instead.
    if (const TiXmlElement* accepted =
            body.child(isRc59X ? "EfileRC59XResponseType" : "EfileRC59ResponseType").element()) {
        // Text is appended, not assigned, so anything already in result.text stays ahead of it.
        result.text += QLatin1String("Filing is successful!\nTime Stamp: ");
        result.timestamp = childText(accepted, "timestampDateTime");
        result.text += result.timestamp;
        result.text += QLatin1String("\nEFiler ID: ") + childText(accepted, "efileID");
        result.text += QLatin1String("\nBusiness Number: ") + childText(accepted, "businessNumber");
        if (const TiXmlElement* instruction = accepted->FirstChildElement("instructionMessage"))
            result.text += QLatin1String("\nInstruction: ") + childText(instruction, "englishMessageText");
        return 0;
    }
    // A body with neither an accepted element nor a fault still counts as a refusal, and it adds
    // no text.
    const TiXmlElement* fault = body.child("soapenv:Fault").element();
    if (!fault)
        return RC59_REFUSED;
    result.text += QLatin1String(" Fault code: ") + childText(fault, "faultcode");
    result.text += QLatin1String("\n Details:");
    MyTiXmlHandle detail = MyTiXmlHandle(const_cast<TiXmlElement*>(fault)).child("Detail");
    // The system fault and the security fault can each add one English description, and both may
    // be present.
    for (const char* type : {"SystemSoapFaultType", "SecuritySoapFaultType"}) {
        if (const TiXmlElement* description = detail.child(type).child("description").element())
            result.text += QLatin1Char(' ') + childText(description, "englishMessageText");
    }
    // Every sibling after the first validationError is read, whatever its element name, one line
    // each.
    for (const TiXmlElement* e = detail.child("InvalidDataSoapFaultType").child("validationError").element(); e;
         e = e->NextSiblingElement())
        result.text += QLatin1String("\n ") + childText(e, "errorMessageEnglishText");
    return RC59_REFUSED;
}

int readRc59Reply(bool isRc59X, const std::string& reply, CRc59Result& result)
{
    TiXmlDocument document;
    if (!parseXmlReply(document, reply))
        return RC59_NOT_XML;
    const int rc = parseRc59Response(isRc59X, document.RootElement(), result);
    // Only an accepted reply with a non-empty time stamp is checked. An accepted reply without a
    // stamp still returns 0.
    if (rc == 0 && !result.timestamp.isEmpty() && !isAcceptableConfirmation(result.timestamp)) {
        // Both the stamp and the accepted text are replaced, so nothing of the refused stamp
        // reaches the caller.
        result.timestamp.clear();
        result.text = "Filing is not confirmed.";
        result.cause = refusedConfirmationCause();
        return RC59_REFUSED;
    }
    return rc;
}

int submitRc59Filing(bool isRc59X, FilingVarmap& vars, const CString& xml, CRc59Result& result)
{
    CString now;
    GetCurTime(now, 0);
    FilingResultFile log;
    std::string request;
    const CString opening = vars["rc59wspart1"];
    // A failed expansion returns before anything is written to the log, and the request is never
    // posted.
    if (processStringTemplatePartInString(request, opening, vars, TEMPLATE_OPT_UTF8) != 0)
        return RC59_OPENING_FAILED;
    // The form XML goes in as UTF-8 without template expansion.
    request += xml.toStdStringUTF8();
    const CString closing = vars["rc59wspartend"];
    if (processStringTemplatePartInString(request, closing, vars, TEMPLATE_OPT_UTF8) != 0)
        return RC59_CLOSING_FAILED;
    const bool testing = testingMode();
    log.write(QStringLiteral("\n\n") + now + QLatin1Char('\n'));
    // Only testing mode records the request, with its credentials masked.
    if (testing)
        log.write(FilingResultFile::maskCredentials(CString(request), vars) + QLatin1Char('\n'));

    try {
        const TabWndApp* app = theApp();
        // The host is the configured server. Without an application object the URL has an empty
        // host.
        const QString url = QStringLiteral("https://") + (app ? QString(app->config.EOLSERVER) : QString()) +
                            QLatin1String(RC59_PATH);
        QWebClient client(url.toUtf8().constData(), false);
        std::string reply;
        const bool posted = client.postSoapXML(request, QStringLiteral("text/xml; charset=UTF-8"), nullptr, nullptr,
                                               reply);
        // The client's error string is kept as the cause even when the post succeeds.
        result.cause = client.errorString();
        if (!posted) {
            log.write(QStringLiteral("RC59E web service failed.\n"));
            log.writeCause(result.cause);
            result.text = "web service failed.";
            return RC59_POST_FAILED;
        }
        if (testing) {
            log.write(url + QStringLiteral(".\n"));
            log.writeReply(reply);
            log.write(QStringLiteral(".\n"));
            log.writeNote(client.remark());
        }
        const int rc = readRc59Reply(isRc59X, reply, result);
        // A non-XML reply gets only a parse note here. Outside testing mode its text never reaches
        // the log.
        if (rc == RC59_NOT_XML) {
            log.write(QStringLiteral("cannot parse returned response.\n"));
        } else if (rc != 0 && !testing) {
            // Outside testing mode the answer is kept only when it refused,
            // and what was dropped of it is noted beside it.
            log.writeReply(reply);
            log.write(QStringLiteral(".\n"));
            log.writeNote(client.remark());
        }
        // Every non-zero result, including a refused time stamp, ends with the cause in the log.
        if (rc != 0)
            log.writeCause(result.cause);
        if (rc == RC59_NOT_XML)
            result.text = "response parse failed.";
        return rc;
    } catch (...) {
        log.write(QStringLiteral("Please try again, make sure Talvero is allowed by firewall to use Internet.\n"));
        result.text = "web service exception failed.";
        return RC59_EXCEPTION;
    }
}
