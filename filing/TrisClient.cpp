/*
 * Files T1013 batches with the TRIS service. submitTrisFiling builds the request with
 * buildTrisRequest (opening part, body, closing part) and posts it. It logs the raw reply and
 * passes it to readTrisReply, which cuts the SOAP envelope out of the bytes, parses it and checks
 * the confirmation. parseTrisResponse collects the form count, the confirmation, every response
 * and error code and any SOAP fault into the result. The log head is written before posting, and
 * the reply is logged whether or not the post succeeded.
 */
#include "TrisClient.h"

#include "FilingResultFile.h"
#include "Formats.h"
#include "QWebClient.h"
#include "ReplyText.h"
#include "TabWndApp.h"
#include "TemplateExpansion.h"
#include "TinyXmlHelpers.h"

namespace {

const char* const TRIS_PATH = "/ebci/tdws/esub/services/TRISWebService";

// The element and every following sibling element, whatever its name.
void readCodes(const TiXmlElement* first, CTrisResult& result)
{
    // result.codes and responseText grow with each call; a null first element adds nothing.
    for (const TiXmlElement* e = first; e; e = e->NextSiblingElement()) {
        const CString code = elementText(e);
        result.codes << code;
        result.responseText += code + QLatin1Char(' ');
    }
}

CString childText(const TiXmlElement* parent, const char* name)
{
    CString text;
    getElementSubEleStringText(parent, name, text);
    return text;
}

} // namespace

// Returns the first non-zero expansion result. The body itself is inserted without expansion.
int buildTrisRequest(FilingVarmap& vars, const QString& body, CString& request)
{
    const CString opening = vars["t1013wspart1"];
    if (const int rc = processStringTemplatePartInString(request, opening, vars, TEMPLATE_OPT_UTF8))
        return rc;
    request += body;
    const CString closing = vars["t1013wspartend"];
    return processStringTemplatePartInString(request, closing, FilingVarmap(), TEMPLATE_OPT_UTF8);
}

int parseTrisResponse(const TiXmlElement* envelope, CTrisResult& result)
{
    MyTiXmlHandle batch = MyTiXmlHandle(const_cast<TiXmlElement*>(envelope))
                              .child("soapenv:Body")
                              .child("trisr:Response")
                              .child("trisr:BatchResponse");
    // The count and confirmation are set only when the detail element exists, and the count only
    // when it reads as a number. Otherwise both keep their earlier values.
    if (const TiXmlElement* detail = batch.child("trisr:BatchResponseDetail").element()) {
        int count = 0;
        if (getElementSubEleStringTextAsInt(detail, "trisr:ReceivedFormsCount", count))
            result.formsCount = count;
        result.confirmation = childText(detail, "trisr:ConfirmationNumber");
    }
    // Assigned, not appended, so text from an earlier read is dropped before the codes and any
    // fault text are added.
    result.responseText = "response codes: ";
    MyTiXmlHandle codes = batch.child("trisr:ResponseCodes");
    // Batch codes come first, then form codes, then batch error codes, each followed by a space.
    // Example: one batch code "0" and one form code "5" give "response codes: 0 5 ".
    readCodes(
        codes.child("trisr:BatchLevelResponse").child("trisr:BatchResponseCode").child("trisr:ResponseCode").element(),
        result);
    readCodes(
        codes.child("trisr:FormLevelResponse").child("trisr:FormResponseCode").child("trisr:ResponseCode").element(),
        result);
    readCodes(batch.child("trisr:RejectedBatchForms")
                  .child("trisr:BatchLevelError")
                  .child("trisr:BatchErrorCode")
                  .child("trisr:ErrorCode")
                  .element(),
              result);
    MyTiXmlHandle faultHandle =
        MyTiXmlHandle(const_cast<TiXmlElement*>(envelope)).child("soapenv:Body").child("soapenv:Fault");
    // The fault's text follows the codes; its description is added only under a system fault.
    if (const TiXmlElement* fault = faultHandle.element()) {
        result.responseText += QLatin1String(" Fault code: ") + childText(fault, "faultcode") +
                               QLatin1String(" details:") + childText(fault, "faultstring");
        if (const TiXmlElement* description =
                faultHandle.child("Detail").child("SystemSoapFaultType").child("description").element())
            result.responseText += QLatin1String(" description:") + childText(description, "englishMessageText");
    }
    // Missing elements only leave fields unset, so the result is 0 whatever the envelope holds.
    return 0;
}

int submitTrisFiling(FilingVarmap& vars, const QString& body, CTrisResult& result)
{
    CString now;
    GetCurTime(now, 0);
    FilingResultFile log;
    CString request;
    const QString head = QStringLiteral("\n\n") + now + QLatin1Char('\n');
    // A failed build still logs the time head together with the note.
    if (buildTrisRequest(vars, body, request) != 0) {
        log.write(head + QStringLiteral("request creation failed.\n"));
        result.responseText = "request creation failed.";
        return TRIS_REQUEST_FAILED;
    }
    log.write(head);
    const TabWndApp* app = theApp();
    if (app && app->config.MODEDEBUG) {
        // Testing mode keeps only the time and the request, credentials masked.
        log.write(FilingResultFile::maskCredentials(request, vars));
        log.close();
    }

    int rc = 0;
    std::string reply;
    QString remark;
    try {
        const QString url = QStringLiteral("https://") + (app ? QString(app->config.EOLSERVER) : QString()) +
                            QLatin1String(TRIS_PATH);
        QWebClient client(url.toUtf8().constData(), false);
        // The request's text is posted as UTF-8 bytes.
        if (!client.postSoapXML(request.toStdStringUTF8(), QStringLiteral("text/xml; charset=UTF-8"), nullptr, nullptr,
                                reply)) {
            log.write(QStringLiteral("T1013 web service failed.\n"));
            result.responseText = "web service failed.";
            rc = TRIS_POST_FAILED;
        }
        // The cause and remark are taken whether or not the post succeeded. They are copied here
        // because the client exists only inside the try block.
        result.cause = client.errorString();
        remark = client.remark();
    } catch (...) {
        log.write(QStringLiteral("Please try again, make sure Talvero is allowed by firewall to use Internet.\n"));
        result.responseText = "web service exception failed.";
        return TRIS_EXCEPTION;
    }
    // After a failed post the reply may be empty, and it is logged all the same.
    log.writeReply(reply);
    log.write(QStringLiteral("\n"));
    log.writeNote(remark);
    log.write(QStringLiteral("\n"));
    if (rc == TRIS_POST_FAILED) {
        log.writeLine(result.responseText);
        log.write(QStringLiteral("\n"));
        log.writeCause(result.cause);
        return rc;
    }
    std::string cut;
    // cut is logged even when reading fails; it is empty when the reply has no XML declaration.
    const int read = readTrisReply(reply, result, cut);
    log.write(QStringLiteral("xml=>\n"));
    log.writeReply(cut);
    if (read != 0) {
        log.write(QStringLiteral("cannot parse returned response.\n"));
        log.writeCause(result.cause);
        result.responseText = "response parse failed.";
        return read;
    }
    log.writeLine(result.responseText);
    log.write(QStringLiteral("\n"));
    log.writeCause(result.cause);
    return 0;
}

int readTrisReply(const std::string& reply, CTrisResult& result, std::string& cut)
{
    // The bytes are cut, not a text made of them, so that the XML is read
    // by its own declaration: a Latin-1 answer keeps its accented letters.
    cut.clear();
    // Bytes before the first "<?xml" are dropped.
    const size_t start = reply.find("<?xml");
    if (start == std::string::npos)
        return TRIS_NOT_XML;
    const std::string end = "</soapenv:Envelope>";
    const size_t close = reply.find(end, start);
    // With a closing tag, everything after it is dropped; without one, the rest of the reply is
    // kept. Example: "x<?xml?><soapenv:Envelope/></soapenv:Envelope>y" keeps everything from
    // "<?xml" through the tag's last ">".
    cut = close == std::string::npos ? reply.substr(start) : reply.substr(start, close + end.size() - start);
    TiXmlDocument document;
    if (!parseXmlReply(document, cut))
        return TRIS_NOT_XML;
    // The result is not checked, since parseTrisResponse returns 0 in every case.
    parseTrisResponse(document.RootElement(), result);
    // A refused confirmation still returns 0; only the emptied confirmation and the cause tell the
    // caller.
    if (!result.confirmation.isEmpty() && !isAcceptableConfirmation(result.confirmation)) {
        result.confirmation.clear();
        result.cause = refusedConfirmationCause();
    }
    return 0;
}
