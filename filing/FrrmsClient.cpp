/*
 * Sends a T1134, T1135 or T106 return to the FRRMS web service and reads its answer.
 * submitFrrmsFiling builds the request, writes it to the trace, posts it over HTTPS to the
 * configured server, and hands the answer to parseFrrmsResponse. To build it, buildFrrmsRequest
 * cuts the return element out of the form's XML, and wrapFrrmsEnvelope puts it between template
 * parts chosen by entity type and route. The parser fills numbered slots: 0 for the result code, 1
 * for the transmission number and 5 for the messages. isResultCodeInClass then sets the result's
 * status from the code's first three digits. Each submission makes a new FilingResultFile, so the
 * trace holds only the latest call.
 */
#include "FrrmsClient.h"

#include "EntityEntry.h"
#include "FilingResultFile.h"
#include "Formats.h"
#include "GlobalTables.h"
#include "QWebClient.h"
#include "ReplyText.h"
#include "TabWndApp.h"
#include "TemplateExpansion.h"
#include "TinyXmlHelpers.h"

#include <QtDebug>

#include <cstring>

namespace {

const char* const FRRMS_PATH = "/ebci/efes/frrms/ws/services/FileFormService";

// The opening text has no '>', so it still matches when the element carries namespace declarations
// or other attributes.
struct ReturnElement
{
    int formType;
    const char* opening;
    const char* closing;
};

// A form type missing from this table makes buildFrrmsRequest return FRRMS_NO_ELEMENT.
const ReturnElement kReturnElements[] = {
    {FORM_T1134, "<t1134:ControlledAndNotControlledForeignAffiliateReturn",
     "</t1134:ControlledAndNotControlledForeignAffiliateReturn>"},
    {FORM_T1135, "<t1135:ForeignIncomeVerificationStatement", "</t1135:ForeignIncomeVerificationStatement>"},
    {FORM_T106_SUMMARY, "<t106:NonArmsLengthTransactionWithNonResidentInformationReturn",
     "</t106:NonArmsLengthTransactionWithNonResidentInformationReturn>"},
};

// The reply element and its result-code child of an entity type and route.
struct ReplyNames
{
    const char* response;
    const char* resultCode;
};

// Only for a corporation does wac choose between the two element names. False for any other entity
// type, which leaves the parser to try the fault, person and EOL replies.
bool replyNames(int entityType, bool wac, ReplyNames& names)
{
    switch (entityType) {
    case EntityEntry::ENTITY_PERSON:
        names = {"FrrmsEfileReturnResponse", "ResultCode"};
        return true;
    case EntityEntry::ENTITY_CORP:
        names = wac ? ReplyNames{"t2nrsp:T2NetfileReturnResponse", "T2ResultCode"}
                    : ReplyNames{"t2ersp:T2EfileReturnResponse", "T2ResultCode"};
        return true;
    case EntityEntry::ENTITY_TRUST:
        names = {"t3rsp:T3FrrmsReturnResponse", "t3rsp:t3ResultCode"};
        return true;
    default:
        return false;
    }
}

// Turns the right single quotation mark (U+2019) into an ASCII apostrophe.
CString plainQuotes(const CString& text)
{
    CString out = text;
    out.replace(QChar(0x2019), QLatin1Char('\''));
    return out;
}

// The element and every following sibling element.
template <class Visit>
void eachFromHere(const TiXmlElement* first, Visit visit)
{
    for (const TiXmlElement* e = first; e; e = e->NextSiblingElement())
        visit(e);
}

// X / EnglishMessage / MessageText and its following siblings, each followed
// by "\r\n"; the slot is left as it was when there is none.
void readMessageList(const TiXmlElement* x, CString& slot)
{
    const TiXmlElement* m =
        MyTiXmlHandle(const_cast<TiXmlElement*>(x)).child("t1rsp:EnglishMessage").child("t1rsp:MessageText").element();
    // When any step of the path is missing, the slot keeps whatever an earlier reader put there.
    if (!m)
        return;
    slot.clear();
    eachFromHere(m, [&](const TiXmlElement* e) { slot += plainQuotes(elementText(e)) + QLatin1String("\r\n"); });
}

// Builds the message list, then "Error code: (X)", then "Error Message:" and the description texts
// joined by "\r\n", with no break after the last one.
void readProcessingError(const TiXmlElement* p, CString& slot)
{
    readMessageList(p, slot);
    MyTiXmlHandle description = MyTiXmlHandle(const_cast<TiXmlElement*>(p)).child("t1rsp:ErrorCodeDescription");
    if (const TiXmlElement* code = description.child("t1rsp:ErrorCode").element())
        slot += QStringLiteral("Error code: (%1)\r\n").arg(elementText(code));
    if (const TiXmlElement* d = description.child("t1rsp:EnglishMessage").child("t1rsp:MessageText").element()) {
        slot += QLatin1String("Error Message:\r\n");
        QStringList texts;
        eachFromHere(d, [&](const TiXmlElement* e) { texts << plainQuotes(elementText(e)); });
        slot += texts.join(QLatin1String("\r\n"));
    }
}

} // namespace

// Only the first three characters count: for a person "1801" is in the class, and for any other
// entity type only 480 and 481 are, so "1801" is not. A code shorter than three characters is
// never in the class.
bool isResultCodeInClass(const CString& code, int entityType)
{
    static const char* const kPerson[] = {"180", "181", "182", "183", "580", "581", "582"};
    static const char* const kOthers[] = {"480", "481"};
    if (code.length() < 3)
        return false;
    const QString head = code.left(3);
    if (entityType == EntityEntry::ENTITY_PERSON) {
        for (const char* c : kPerson)
            if (head == QLatin1String(c))
                return true;
        return false;
    }
    for (const char* c : kOthers)
        if (head == QLatin1String(c))
            return true;
    return false;
}

int wrapFrrmsEnvelope(int entityType, bool wac, std::string& request, FilingVarmap& vars, const std::string& element)
{
    // Cleared first, so a failure leaves only the parts expanded so far.
    request.clear();
    const char* opening = nullptr;
    const char* closing = nullptr;
    switch (entityType) {
    case EntityEntry::ENTITY_PERSON:
        opening = wac ? "t1_nwspart1" : "t1_ewspart1";
        closing = wac ? "t1_nwspartend" : "t1_ewspartend";
        break;
    case EntityEntry::ENTITY_CORP:
        opening = wac ? "t2_nwspart1" : "t2_ewspart1";
        closing = wac ? "t2_nwspartend" : "t2_ewspartend";
        break;
    // A trust has a single route, so wac is not used for it.
    case EntityEntry::ENTITY_TRUST:
        opening = "t3_ewspart1";
        closing = "t3_ewspartend";
        break;
    default:
        return FRRMS_NO_ENVELOPE;
    }
    const CString openingPart = vars[opening];
    if (processStringTemplatePartInString(request, openingPart, vars, TEMPLATE_OPT_UTF8) != 0)
        return FRRMS_OPENING_FAILED;
    request += element;
    const CString closingPart = vars[closing];
    if (processStringTemplatePartInString(request, closingPart, vars, TEMPLATE_OPT_UTF8) != 0)
        return FRRMS_CLOSING_FAILED;
    return 0;
}

int buildFrrmsRequest(int entityType, bool wac, int formType, FilingVarmap& vars, const std::string& formXml,
                      std::string& request)
{
    const ReturnElement* found = nullptr;
    for (const ReturnElement& row : kReturnElements) {
        if (row.formType == formType)
            found = &row;
    }
    if (!found)
        return FRRMS_NO_ELEMENT;
    // The first opening and the first closing are used, and a closing that comes before the
    // opening is refused. The element is taken from its '<' through the end of its closing tag,
    // which drops any XML declaration in front of it.
    const size_t start = formXml.find(found->opening);
    const size_t end = formXml.find(found->closing);
    if (start == std::string::npos || end == std::string::npos || start >= end)
        return FRRMS_NO_ELEMENT;
    const std::string element = formXml.substr(start, end + std::strlen(found->closing) - start);
    return wrapFrrmsEnvelope(entityType, wac, request, vars, element);
}

int parseFrrmsResponse(FilingResultFile* log, const std::string& reply, int entityType, bool wac,
                       CString replySlots[FRRMS_SLOTS])
{
    TiXmlDocument document;
    // An answer that does not parse gets code "-1" and FRRMS_NOT_XML; the trace then gets no
    // message line.
    if (!parseXmlReply(document, reply)) {
        replySlots[0] = "-1";
        return FRRMS_NOT_XML;
    }
    int rc = 0;
    MyTiXmlHandle body = MyTiXmlHandle(document.RootElement()).child("soapenv:Body");
    ReplyNames names{nullptr, nullptr};
    // The entity's own reply element is tried first; only when it is missing (or the type is
    // unknown) are the other reply shapes looked at.
    const TiXmlElement* response = replyNames(entityType, wac, names) ? body.child(names.response).element() : nullptr;
    if (response) {
        MyTiXmlHandle returnResponse =
            MyTiXmlHandle(const_cast<TiXmlElement*>(response)).child("t1rsp:FileReturnResponse");
        replySlots[0] = elementText(response->FirstChildElement(names.resultCode));
        // For a code in the class, the transmission number and the confirmation texts joined by
        // '\n' are read. Otherwise the first of these found gives the message: a processing error
        // for a 184 code, then a rejection, a system error or a processing error.
        if (isResultCodeInClass(replySlots[0], entityType)) {
            getElementSubEleStringText(response, "TransmissionNumber", replySlots[1]);
            const TiXmlElement* m = returnResponse.child("t1rsp:Confirmation")
                                        .child("t1rsp:EnglishMessage")
                                        .child("t1rsp:MessageText")
                                        .element();
            if (m) {
                replySlots[5] = elementText(m);
                for (const TiXmlElement* e = m->NextSiblingElement(); e; e = e->NextSiblingElement())
                    replySlots[5] += QLatin1Char('\n') + elementText(e);
            }
        } else if (replySlots[0].startsWith(QLatin1String("184"))) {
            if (const TiXmlElement* p = returnResponse.child("t1rsp:ProcessingError").element())
                readProcessingError(p, replySlots[5]);
        } else if (const TiXmlElement* rejection = returnResponse.child("t1rsp:Rejection").element()) {
            readMessageList(rejection, replySlots[5]);
        } else if (const TiXmlElement* systemError = returnResponse.child("t1rsp:SystemError").element()) {
            readMessageList(systemError, replySlots[5]);
        } else if (const TiXmlElement* p = returnResponse.child("t1rsp:ProcessingError").element()) {
            readProcessingError(p, replySlots[5]);
        }
    } else if (const TiXmlElement* fault = body.child("soapenv:Fault").element()) {
        if (!getElementSubEleStringText(fault, "faultstring", replySlots[5]))
            replySlots[5] = "XML fault error";
    } else if (const TiXmlElement* person = body.child("FrrmsEfileReturnResponse").element()) {
        replySlots[0] = elementText(person->FirstChildElement("ResultCode"));
        replySlots[5] = elementText(MyTiXmlHandle(const_cast<TiXmlElement*>(person))
                                        .child("t1rsp:FileReturnResponse")
                                        .child("t1rsp:Rejection")
                                        .child("t1rsp:EnglishMessage")
                                        .child("t1rsp:MessageText")
                                        .element());
    } else if (const TiXmlElement* eol = body.child("pfeo:EolResponse").element()) {
        replySlots[0] = elementText(eol->FirstChildElement("resultCode"));
        replySlots[5] = "132 means EFile system is not operational at this time.";
    } else {
        replySlots[0] = "-1";
        replySlots[5] = "Efile error, no response, nor fault error";
        rc = FRRMS_NO_RESPONSE;
    }
    // Slot 5 is written even when it is empty, which leaves a bare line break.
    if (log)
        log->writeLine(replySlots[5]);
    return rc;
}

int submitFrrmsFiling(int entityType, bool wac, int formType, FilingVarmap& vars, const std::string& formXml,
                      CFilingResult& result)
{
    CString now;
    GetCurTime(now, 0);
    // Made here, so the trace file is truncated at the start of every submission.
    FilingResultFile log;
    std::string request;
    // The builder's own code is not passed on; every build failure comes back as
    // FRRMS_REQUEST_FAILED.
    if (buildFrrmsRequest(entityType, wac, formType, vars, formXml, request) != 0) {
        log.write(QStringLiteral("Request creation failed.\n"));
        return FRRMS_REQUEST_FAILED;
    }
    log.writeHead(now, CString(request), vars);

    int rc = 0;
    std::string reply;
    try {
        const TabWndApp* app = theApp();
        // With no running program the server part is empty.
        const QString url = QStringLiteral("https://") + (app ? QString(app->config.EOLSERVER) : QString()) +
                            QLatin1String(FRRMS_PATH);
        qDebug() << "url:" << url;
        QWebClient client(url.toUtf8().constData(), false);
        if (client.postSoapXML(request, QStringLiteral("text/xml; charset=UTF-8"), nullptr, nullptr, reply)) {
            log.write(QStringLiteral("\n"));
            log.writeReply(reply);
            log.write(QStringLiteral("\n"));
            log.writeNote(client.remark());
        } else {
            log.write(QStringLiteral("tax form web service failed.\n"));
            log.writeCause(client.errorString());
            rc = FRRMS_POST_FAILED;
        }
        // Set after both a successful and a failed post, so a successful answer can still carry
        // the client's error text.
        result.cause = client.errorString();
    } catch (...) {
        log.write(QStringLiteral("Please try again, make sure Talvero is permitted by firewall to use Internet.\n"));
        rc = FRRMS_EXCEPTION;
    }
    // On failure the answer is not parsed, and result.code and result.message are left untouched.
    if (rc != 0)
        return rc;

    CString replySlots[FRRMS_SLOTS];
    // Preset so that a reply that never sets slot 0, such as a SOAP fault, falls outside the class
    // and gives status 0.
    replySlots[0] = "-100";
    const int parsed = parseFrrmsResponse(&log, reply, entityType, wac, replySlots);
    if (parsed != 0) {
        result.code = CString::number(parsed);
        result.message = "result parse error";
        return parsed;
    }
    if (!isResultCodeInClass(replySlots[0], entityType)) {
        result.status = 0;
    } else if (!replySlots[1].isEmpty() && !isAcceptableConfirmation(replySlots[1])) {
        result.status = 0;
        result.cause = refusedConfirmationCause();
        log.writeCause(result.cause);
    } else {
        result.status = 1;
        result.confirmation = replySlots[1];
    }
    // Set in all three outcomes, so the code and messages are reported even when the status is 0.
    result.code = replySlots[0];
    result.message = replySlots[5];
    return 0;
}
