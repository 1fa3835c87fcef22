// The return view's filing members: the FRRMS filing and the filing report.
#include "Form_Return.h"

#include "CFilingResult.h"
#include "CJsonObject.h"
#include "ProductCode.h"
#include "EntityEntry.h"
#include "FrrmsClient.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "MessageSink.h"
#include "QWebClient.h"
#include "Rc59Client.h"
#include "ReplyText.h"
#include "SoftwareCode.h"
#include "TrisClient.h"
#include "SersClient.h"
#include "SignatureInput.h"
#include "TabWndApp.h"
#include "WaitCursor.h"

#include <QDateTime>
#include <QtDebug>

namespace {

// Returned by fileFrrms and fileT1013 when the call itself gave 0 but the service sent no usable
// confirmation, so callers can tell a refusal from a transport error code.
const int REFUSED_BY_SERVICE = 190;
// sendFilingReport only measures the reply: a reply longer than 200 characters makes it return
// -99, and the text is never parsed.
const int MAX_REPORT_REPLY = 200;
// Masking starts at index 1, so the first character stays readable: "123456789" becomes
// "1*****789".
const int GOV_ID_MASK_FROM = 1;
const int GOV_ID_MASK_LENGTH = 5;

// formType must be a valid index into Global_Forms_Info; a null short code yields an empty name
// rather than a crash in fromUtf8.
QString formShortCode(int formType)
{
    const char* code = Global_Forms_Info[formType].szShortCode;
    return QString::fromUtf8(code ? code : "");
}

// The government number with 5 characters from the second on as stars.
QString maskedGovId(const QString& id)
{
    // An empty number is returned as it is, so the report then carries an empty licdata field and
    // digest input.
    if (id.isEmpty())
        return id;
    QString masked = id;
    masked.replace(GOV_ID_MASK_FROM, GOV_ID_MASK_LENGTH, QStringLiteral("*****"));
    return masked;
}

} // namespace

// Fills vars from the return, submits the XML, and writes the four dialog strings. A nonzero
// transport code is returned with only details set. Without status 1 and a confirmation it returns
// REFUSED_BY_SERVICE. Otherwise it stores the confirmation, logs it, sends a success report and
// returns 0.
int Form_Return::fileFrrms(FilingVarmap& vars, const CString& xml, CString& overview, CString& details, CString& bottom,
                           CString& link)
{
    WaitCursor wait;
    IndividualTaxData* data = getReturn();
    const int formType = data->getMainFormType();
    // With no entity the type passed on is 0.
    const int entityType = data->getEntity() ? data->getEntity()->getEntityType() : 0;
    data->fillFilingVars(vars);

    CFilingResult result;
    // Only the key's presence is tested; the access code itself travels inside vars.
    const bool wac = vars.find("WAC") != vars.end();
    // The element goes out as UTF-8, as the envelope declares.
    const int rc = submitFrrmsFiling(entityType, wac, formType, vars, xml.toStdStringUTF8(), result);

    const QString time = QStringLiteral(" Time: ") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString formName = formShortCode(formType);
    // Set before the rc check so a refusal still shows the service's code and message; a transport
    // failure overwrites it just below.
    details = withCause(QStringLiteral("Filing returns code [%1].\nDetail: %2").arg(result.code, result.message),
                        result.cause);
    // overview, bottom and link are left as the caller passed them.
    if (rc != 0) {
        details = withCause(QStringLiteral("Error filing %1, return code = %2.").arg(formName).arg(rc), result.cause);
        return rc;
    }
    TabWndApp* app = theApp();
    QString path;
    // Both conditions are needed: status 1 with an empty confirmation is still a refusal.
    if (result.status != 1 || result.confirmation.isEmpty()) {
        overview = QStringLiteral("%1 submission failed. %2").arg(QStringLiteral("Return %1").arg(getNumber()), time);
        bottom.clear();
        // With no app the path stays empty, so the dialog gets an empty link.
        if (app)
            app->getFilingLogPath(path, true);
        link = path;
        return REFUSED_BY_SERVICE;
    }
    if (app)
        app->getFilingLogPath(path, false);
    // The confirmation is stored before the report is sent, and the report's return value is
    // ignored, so a failed report never undoes a filing.
    data->setFilingResult(formType, 1, result.confirmation);
    overview = QStringLiteral("%1 is submitted successfully. %2").arg(formName, time);
    if (app)
        app->appendFilingLog(formName, QString(), result.confirmation, result.message);
    bottom.clear();
    link = path;
    CJsonObject none;
    sendFilingReport(formType, none, true, result.confirmation, result.message);
    return 0;
}

// Same shape as fileFrrms, but the body goes out as Latin-1, and a refusal returns
// submitSersFiling's own code instead of REFUSED_BY_SERVICE.
int Form_Return::fileSers(int mode, FilingVarmap& vars, CString& body, CString& overview, CString& details,
                          CString& bottom, CString& link)
{
    IndividualTaxData* data = getReturn();
    const int formType = data->getMainFormType();
    data->fillFilingVars(vars);
    CFilingResult result;
    const bool hasWac = vars.find("WAC") != vars.end();
    const int rc = submitSersFiling(mode, vars, body.toStdStringLatin1(), result);

    // Values as typed, for the report's JSON.
    const QString softwareId = fromXmlText(vars["softwareID"]);
    const QString efilerId = fromXmlText(vars["efilerid"]);
    const QString bn = fromXmlText(vars["BN"]);
    const QString time = QStringLiteral(" Time: ") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString formName = formShortCode(formType);
    details = withCause(QStringLiteral("Filing returns code [%1].\nDetail: %2").arg(result.code, result.message),
                        result.cause);
    qDebug() << "SERSRest_request returns: " << result.code;
    TabWndApp* app = theApp();
    QString path;
    if (result.status != 1 || result.confirmation.isEmpty()) {
        overview = QStringLiteral("%1 submission failed. %2").arg(formName, time);
        bottom.clear();
        if (app)
            app->getFilingLogPath(path, true);
        link = path;
        return rc;
    }
    data->setFilingResult(formType, 1, result.confirmation);
    overview = QStringLiteral("%1 is submitted successfully. %2").arg(formName, time);
    // On success the service's message is replaced by a sentence with the confirmation code.
    details = QStringLiteral("%1 (SERS) is submitted successfully. The confirmation code is %2.")
                  .arg(formName, result.confirmation);
    if (app) {
        app->appendFilingLog(formName, QString(), result.confirmation, result.message);
        app->getFilingLogPath(path, false);
    }
    bottom.clear();
    link = path;
    CJsonObject filingDetails;
    filingDetails.set("CRASoftwareID", softwareId);
    filingDetails.set("EntityID", bn);
    // The e-filer number is reported only when the filing did not use an access code.
    if (!hasWac)
        filingDetails.set("EfilerID", efilerId);
    sendFilingReport(formType, filingDetails, true, result.confirmation, result.message);
    return 0;
}

// The software id, tax year and return type come from the software code table and overwrite any
// values in vars. Both outcomes set bottom to "Log File" and clear link, and the submit code is
// returned as it is.
int Form_Return::fileRc59(bool isRc59X, FilingVarmap& vars, CString& xml, CString& overview, CString& details,
                          CString& bottom, CString& link)
{
    WaitCursor wait;
    IndividualTaxData* data = getReturn();
    const int formType = data->getMainFormType();
    const QString name = formShortCode(formType);
    const char* id = softwareCode(false, formType, data->getEntity() ? data->getEntity()->getEntityType() : 0);
    std::string taxYear;
    std::string returnType;
    getSoftwareField(id, "taxyear", taxYear);
    getSoftwareField(id, "swftType", returnType);
    vars["softwareID"] = id;
    vars["taxyear"] = CString(taxYear);
    vars["swftType"] = CString(returnType);

    CRc59Result result;
    const int rc = submitRc59Filing(isRc59X, vars, xml, result);
    // Success here depends only on rc == 0; no confirmation field is checked.
    overview = QStringLiteral("RC59/RC59X Filing ") + QLatin1String(rc == 0 ? "Successful" : "Failed");
    if (rc == 0) {
        CJsonObject none;
        // The service's timestamp is reported in the confirmation field.
        sendFilingReport(formType, none, true, result.timestamp, result.text);
    }
    // The cause is appended only on failure.
    details = QStringLiteral("%1\n%2").arg(name, rc == 0 ? result.text : withCause(result.text, result.cause));
    bottom = "Log File";
    link.clear();
    return rc;
}

// Unlike the other filers it does not call fillFilingVars; the form type is always FORM_T1013.
int Form_Return::fileT1013(FilingVarmap& vars, CString& body, CString& overview, CString& details, CString& bottom,
                           CString& link)
{
    WaitCursor wait;
    CTrisResult result;
    const int rc = submitTrisFiling(vars, body, result);
    const QString name = formShortCode(FORM_T1013);
    if (rc != 0) {
        details = withCause(QStringLiteral("%1 form submission failed. The error code is %2.").arg(name).arg(rc),
                            result.cause);
        return rc;
    }
    // The service's codes are joined with commas, e.g. "E1" and "E2" become "E1,E2", for both the
    // error and the success text.
    QStringList codes;
    for (const CString& code : result.codes)
        codes << code;
    const QString codeList = codes.join(QLatin1Char(','));
    TabWndApp* app = theApp();
    CJsonObject none;
    // Success needs exactly one accepted form and a confirmation.
    if (result.formsCount != 1 || result.confirmation.isEmpty()) {
        details = withCause(QStringLiteral("%1 submission failed. The error message is:\n%2\nThe error codes are [%3].")
                                .arg(name, result.responseText, codeList),
                            result.cause);
        overview = QStringLiteral("Filing Error Occured");
        bottom = tr("To find out what the error code means, follow the link below");
        // The maker's help page on the agency's error codes, on the maker's host.
        link =
            QStringLiteral("https://%1/help/t1013errorcodes.html").arg(app ? app->config.TalveroWebServer : CString());
        // The only report in this file sent with success false.
        sendFilingReport(FORM_T1013, none, false, result.confirmation, result.responseText);
        return REFUSED_BY_SERVICE;
    }
    // Success shows the code list when there is one, else the service's response text.
    details = codeList.isEmpty() ? QString(result.responseText)
                                 : QStringLiteral("Filing services return these codes: %1").arg(codeList);
    getReturn()->setFilingResult(FORM_T1013, 1, result.confirmation);
    overview = QStringLiteral("%1 is submitted successfully. %2")
                   .arg(name, QStringLiteral("The confirmation code is %1.").arg(result.confirmation));
    QString path;
    if (app) {
        app->appendFilingLog(name, details, result.confirmation, result.responseText);
        app->getFilingLogPath(path, false);
    }
    bottom.clear();
    link = path;
    sendFilingReport(FORM_T1013, none, true, result.confirmation, result.responseText);
    return 0;
}

// Posts one filing record to the e-sign host. It returns 0 when reporting is off or there is no
// app, and -1 (telling the user) when log-in data is missing. It returns -100 when the post fails
// and -99 when the reply is over MAX_REPORT_REPLY, else 0.
int Form_Return::sendFilingReport(int formType, CJsonObject& details, bool success, const QString& confirmation,
                                  const QString& message)
{
    TabWndApp* app = theApp();
    if (!app || !app->config.FilingReport)
        return 0;
    const CT1AppConfig& config = app->config;
    if (config.QuorvelEmail.isEmpty() || config.QuorvelPswd.isEmpty()) {
        showInfoMessage(
            QStringLiteral("Enter Quorvel log-in information into preference, they are used for filing report."));
        return -1;
    }
    WaitCursor wait;
    const EntityEntry* who = getReturn()->getEntity();
    // The report carries only the masked number; with no entity both number and name are empty.
    const QString govId = maskedGovId(who ? QString(who->getGovID()) : QString());
    const QString name = who ? QString(who->getName()) : QString();
    const QString formCode = quorvelFormCode(formType);

    const QString url = QStringLiteral("https://%1/api/filing").arg(config.eSignHost);
    QWebClient client(url.toUtf8().constData(), false);
    QString json;
    details.toJson(json);
    // The details carry the e-filer number: shown only in testing mode.
    if (config.MODEDEBUG)
        qInfo() << "filing_details" << json;
    // msg1 is a digest of the same function code, form code and masked number sent in the other
    // fields, so they must stay in step.
    const std::pair<const char*, QString> fields[] = {
        {"licdata", govId},
        {"filing_details", json},
        {"sw", QString::fromLatin1(PRODUCT_CODE)},
        {"func", QStringLiteral("FLNGRCD")},
        {"form", formCode},
        {"msg1", quorvelDigest("FLNGRCD", formCode, govId)},
        {"taxpayer_name", name},
        {"taxpayer_phone", QString()},
        {"login_type", QStringLiteral("velorix")},
        {"filed_at", QString()},
        {"tax_year_end", QStringLiteral("2024/12/31")},
        {"status", QLatin1String(success ? "30100" : "30110")},
        {"confirmation_code", confirmation},
        {"filing_message", message},
    };
    // Each pair becomes one query item, in array order.
    for (const auto& field : fields)
        client.addQueryItem(QString::fromLatin1(field.first), field.second);
    const QByteArray authorization = quorvelAuthorization(config);
    QString reply;
    if (!client.post(reply, authorization.constData())) {
        // Nothing of the report is shown to the user.
        qWarning().noquote() << "filing report not sent:" << client.errorString();
        return -100;
    }
    // A reply of 201 characters gives -99; 200 or fewer gives 0.
    return reply.length() > MAX_REPORT_REPLY ? -99 : 0;
}
