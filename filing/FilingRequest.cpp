// The return's e-file request: request variables, the e-filer's keys and the
// builders that join template parts with the forms' own XML.
#include "IndividualTaxData.h"

#include "EntityEntry.h"
#include "FormEntry.h"
#include "GlobalTables.h"
#include "LocalFormsInfo.h"
#include "SoftwareCode.h"
#include "Messages.h"
#include "TabWndApp.h"
#include "TemplateExpansion.h"
#include "XmlWriters.h"

#include "TaxData_RC59X_e.h"
#include "TaxData_RC59_e.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1135New.h"
#include "sch89/TaxData_Sch89.h"
#include "t106/TaxData_T106Slip.h"
#include "t106/TaxData_T106Summary.h"
#include "t1134/T1134NamesSearch.h"
#include "t1134/TaxData_T1134.h"
#include "t1134/TaxData_T1134Supplement.h"
#include "t183/TaxData_T183Trust.h"
#include "t2054/TaxData_T2054.h"

#include <QMessageBox>

namespace {

// Items of IndividualTaxData::getFilingInfo.
const int INFO_TAX_YEAR = 995;
const int INFO_FILING_NUMBER = 999;

// What a T1013 request names itself with.
const char* const T1013_TAX_YEAR = "2024";
const char* const T1013_RELEASE_DATE = "20250206";
const char* const T1013_SOFTWARE_CODE = "095H";
// The revision the T1135 statement is filed under; the software code is the
// configured e-file code followed by this letter.
const char* const T1135_SOFTWARE_REVISION = "2025-03-27";
const char* const T1135_SOFTWARE_SUFFIX = "K";

const char* const T106_RETURN_TAG = "t106:NonArmsLengthTransactionWithNonResidentInformationReturn";
const char* const T1134_RETURN_TAG = "t1134:ControlledAndNotControlledForeignAffiliateReturn";

template <class Form>
Form* formAs(CTaxData_Form* form)
{
    return dynamic_cast<Form*>(form);
}

// The settings of the running program; the defaults when there is none.
const CT1AppConfig& appConfig()
{
    static const CT1AppConfig defaults;
    const TabWndApp* app = theApp();
    return app ? app->config : defaults;
}

// "20230315" as "2023-03-15".
CString dashedDate(const std::string& digits)
{
    CString text(digits);
    if (text.length() >= 6) {
        text.insert(4, QLatin1Char('-'));
        text.insert(7, QLatin1Char('-'));
    }
    return text;
}

// Expands a template part with the map and appends the expansion to xml;
// nothing is appended when the expansion fails. The template's result.
int appendPart(CString& xml, const CString& part, const FilingVarmap& map)
{
    return processStringTemplatePartInString(xml, part, map, TEMPLATE_OPT_UTF8);
}

// A part expanded with a private map that the form fills: the filing map's
// keys are not seen by these parts.
template <class Form>
int appendPrivatePart(CString& xml, FilingVarmap& vars, const char* partName, Form* form,
                      int (Form::*fill)(FilingVarmap&))
{
    const CString part = vars[partName];
    FilingVarmap own;
    (form->*fill)(own);
    return appendPart(xml, part, own);
}

int appendT106SummaryXml(CString& xml, TaxData_T106Summary* summary, FilingVarmap& vars)
{
    return appendPrivatePart(xml, vars, "t106part1", summary, &TaxData_T106Summary::getXmlMapVars);
}

int appendT106SlipXmlPart1(CString& xml, TaxData_T106Slip* slip, FilingVarmap& vars)
{
    return appendPrivatePart(xml, vars, "t106slippart1", slip, &TaxData_T106Slip::getXmlMapVarsPart1);
}

int appendT106SlipXmlPart3(CString& xml, TaxData_T106Slip* slip, FilingVarmap& vars)
{
    return appendPrivatePart(xml, vars, "t106slippart3", slip, &TaxData_T106Slip::getXmlMapVarsPart3);
}

int appendT1134SuppXmlPart3(CString& xml, FilingVarmap& vars, TaxData_T1134Supplement* supplement)
{
    return appendPrivatePart(xml, vars, "t1134supppart3", supplement, &TaxData_T1134Supplement::getXmlMapVarsPart3);
}

int appendT1135XmlStart(CString& xml, FilingVarmap& vars)
{
    vars["swcode"] = appConfig().EfileSoftwareCode + QLatin1String(T1135_SOFTWARE_SUFFIX);
    vars["swrevdate"] = T1135_SOFTWARE_REVISION;
    const CString part = vars["t1135part1"];
    return appendPart(xml, part, vars);
}

int appendT1135XmlEnd(CString& xml, FilingVarmap& vars)
{
    const CString part = vars["t1135partend"];
    return appendPart(xml, part, vars);
}

// Room for the slips still to come, at twice the first one's size. A request
// of thousands of slips that grew by doubling would be copied into fresh
// memory each time it outgrew its block, and every page faulted in again;
// room reserved and never written costs no memory.
void reserveForSlips(CString& xml, int firstSlipSize, size_t slipsLeft)
{
    // Well below the largest string Qt holds.
    const qint64 limit = qint64(1) << 29;
    const qint64 wanted = qint64(xml.size()) + 2 * qint64(firstSlipSize) * qint64(slipsLeft);
    xml.reserve(int(qMin(wanted, limit)));
}

} // namespace

int IndividualTaxData::buildFilingRequest(CString& xml, FilingVarmap& vars)
{
    if (!findForm(m_mainFormType, 0))
        return REQUEST_NO_FORM;
    if (const int rc = writeRequestVars(vars))
        return rc;
    if (m_mainFormType == FORM_T1013)
        return getT1013Xml(xml, vars);
    if (isSersForm(m_mainFormType))
        return getSersBody(xml, vars);
    switch (m_mainFormType) {
    case FORM_T1134:
        return getT1134Xml(xml, vars);
    case FORM_T1135:
        return getT1135Xml(xml, vars);
    case FORM_T106_SUMMARY:
        return getT106Xml(xml, vars);
    default:
        // The NR5, T2200, T1044 and T3010 have no e-file content.
        return 0;
    }
}

int IndividualTaxData::writeRequestVars(FilingVarmap& vars)
{
    if (m_mainFormType == FORM_T1013) {
        const CString release(T1013_RELEASE_DATE);
        vars["taxyear"] = T1013_TAX_YEAR;
        vars["version"] = T1013_TAX_YEAR;
        vars["releaseyear"] = release.Mid(0, 4);
        vars["releasemonth"] = release.Mid(4, 2);
        vars["releaseday"] = release.Mid(6, 2);
        vars["softwarecode"] = T1013_SOFTWARE_CODE;
        return 0;
    }

    CString taxYear;
    getFilingInfo(m_mainFormType, INFO_TAX_YEAR, taxYear);
    vars["taxyear"] = taxYear;

    // A trust files with its T183: e-filed, under the trust's request word.
    bool efile = false;
    const char* requestWord = "request";
    if (m_entity && m_entity->isTrust()) {
        TaxData_T183Trust* t183 = nullptr;
        for (const FormEntry* entry : m_forms) {
            if (entry->formType == FORM_T183_TRUST && entry->form) {
                t183 = formAs<TaxData_T183Trust>(entry->form);
                break;
            }
        }
        if (!t183)
            return REQUEST_NO_T183;
        t183->fillT1135Varmap(vars);
        efile = true;
        requestWord = "efilerequest";
    }
    vars["t1rq_request"] = requestWord;

    const char* id = softwareCode(efile, m_mainFormType, m_entity ? m_entity->getEntityType() : 0);
    vars["softwareID"] = id;
    std::string revision;
    getSoftwareField(id, "softwareRevDate", revision);
    vars["softwareRevDate"] = dashedDate(revision);

    // A partnership files under its account number ("...RZ...").
    CString number;
    getFilingInfo(m_mainFormType, INFO_FILING_NUMBER, number);
    if (number.contains(QLatin1String("RZ"))) {
        vars["ptnrshipID"] = number.toXmlString();
        getSoftwareRevInfo(false, id, revision);
        vars["softwareRev"] = dashedDate(revision);
    }
    return 0;
}

void IndividualTaxData::fillFilingVars(FilingVarmap& vars) const
{
    const CT1AppConfig& config = appConfig();
    vars["efilerID"] = config.BusinessEFileNum.toXmlString();
    vars["efpasd"] = config.BusinessEFilePassword.toXmlString();
    if (!config.T1013RepID.isEmpty())
        vars["repID"] = config.T1013RepID.toXmlString();
    if (m_mainFormType == FORM_T1135 && m_entity && m_entity->isTrust())
        vars["trust_number"] = m_entity->getGovID().toXmlString();
    if (config.MODEDEBUG) {
        const CString testId = vars["testid"];
        bool ok = false;
        const int number = testId.toInt(&ok, 10);
        if (ok && number > 0)
            vars["testcaseID"] = CString::number(number);
    }
    vars["firsttime"] = "0";
}

int IndividualTaxData::getT1013Xml(CString& xml, FilingVarmap& vars)
{
    TaxData_T1013New* t1013 = formAs<TaxData_T1013New>(findForm(FORM_T1013, 0));
    if (!t1013)
        return REQUEST_NO_FORM;
    t1013->setEFileNum(appConfig().BusinessEFileNum);
    return t1013->getT1013XMLContent(xml, vars);
}

int IndividualTaxData::getSersBody(CString& xml, FilingVarmap& vars)
{
    const CString opening = vars["sers_ewspart1"];
    if (const int rc = appendPart(xml, opening, vars))
        return rc;
    // What the content writers return is not looked at: a form without
    // content still goes in its envelope.
    if (m_mainFormType == FORM_SCH89) {
        if (TaxData_Sch89* sch89 = formAs<TaxData_Sch89>(findForm(FORM_SCH89, 0)))
            sch89->getSERSXMLContent(xml, vars);
    } else if (m_mainFormType == FORM_T2054) {
        if (TaxData_T2054* t2054 = formAs<TaxData_T2054>(findForm(FORM_T2054, 0)))
            t2054->getSERSXMLContent(xml, vars);
    }
    const CString closing = vars["sers_ewspartend"];
    return appendPart(xml, closing, vars);
}

int IndividualTaxData::getT1135Xml(CString& xml, FilingVarmap& vars)
{
    TaxData_T1135New* t1135 = formAs<TaxData_T1135New>(findForm(FORM_T1135, 0));
    if (!t1135)
        return REQUEST_NO_FORM;
    if (const int rc = appendT1135XmlStart(xml, vars))
        return rc;
    if (const int rc = t1135->getT1135XMLContent(xml, vars))
        return rc;
    return appendT1135XmlEnd(xml, vars);
}

int IndividualTaxData::getT106Xml(CString& xml, FilingVarmap& vars)
{
    TaxData_T106Summary* summary = formAs<TaxData_T106Summary>(findForm(FORM_T106_SUMMARY, 0));
    if (!summary)
        return REQUEST_NO_FORM;
    if (const int rc = appendT106SummaryXml(xml, summary, vars))
        return rc;
    const std::vector<TaxData_T106Slip*> slips = formsOfType<TaxData_T106Slip>(FORM_T106_SLIP);
    // The slips in list order, which is not always the order of their numbers.
    for (size_t k = 0; k < slips.size(); ++k) {
        const int before = xml.size();
        if (const int rc = appendT106SlipXmlPart1(xml, slips[k], vars))
            return rc;
        slips[k]->getXmlPart2(xml);
        if (const int rc = appendT106SlipXmlPart3(xml, slips[k], vars))
            return rc;
        if (k == 0)
            reserveForSlips(xml, xml.size() - before, slips.size() - 1);
    }
    writeXMLCloseTagString(xml, T106_RETURN_TAG);
    return 0;
}

int IndividualTaxData::getT1134Xml(CString& xml, FilingVarmap& vars)
{
    TaxData_T1134* t1134 = formAs<TaxData_T1134>(findForm(FORM_T1134, 0));
    if (!t1134)
        return REQUEST_NO_FORM;
    const std::vector<TaxData_T1134Supplement*> supplements =
        formsOfType<TaxData_T1134Supplement>(FORM_T1134_SUPP);

    // The supplements' affiliates take the first numbers, in list order.
    struct_t1134_names_search names;
    for (TaxData_T1134Supplement* supplement : supplements)
        _addFrgnAffNameIntoMap(names, supplement->getForeignNameField(), true);
    t1134->getXmlMapVars(vars, names);
    const CString summaryPart = vars["t1134part1"];
    if (const int rc = appendPart(xml, summaryPart, vars)) {
        qInfo("t1134 part1 content xml failed");
        return rc;
    }
    if (const int rc = t1134->getXmlContent(xml, names)) {
        qInfo("t1134 main xml failed");
        return rc;
    }

    const CString part1 = vars["t1134supppart1"];
    const CString part2 = vars["t1134supppart2"];
    for (TaxData_T1134Supplement* supplement : supplements) {
        FilingVarmap identification;
        supplement->getXmlMapVarsPart1(names, identification);
        if (const int rc = appendPart(xml, part1, identification)) {
            qInfo("t1134sup part1 failed %d", rc);
            return rc;
        }
        // Only a controlled affiliate has a Part III.
        FilingVarmap income;
        if (supplement->getXmlMapVarsPart2(names, income) == 0) {
            if (const int rc = appendPart(xml, part2, income)) {
                qInfo("t1134sup part2 %d", rc);
                return rc;
            }
        }
        if (const int rc = appendT1134SuppXmlPart3(xml, vars, supplement)) {
            qInfo("t1134sup part3 %d", rc);
            return rc;
        }
    }
    writeXMLCloseTagString(xml, T1134_RETURN_TAG);
    return 0;
}

int IndividualTaxData::testRequestFileName(CString& name) const
{
    const char* shortCode = Global_Forms_Info[m_mainFormType].szShortCode;
    name = CString("test_qlt_") + QString::fromUtf8(shortCode ? shortCode : "") + QLatin1String(".xml");
    return 0;
}

int IndividualTaxData::getRc59Xml(CString& xml) const
{
    CTaxData_Form* form = findForm(m_mainFormType, 0);
    if (!form)
        return REQUEST_NO_FORM;
    if (m_mainFormType == FORM_RC59) {
        const TaxData_RC59_e* rc59 = formAs<TaxData_RC59_e>(form);
        return rc59 ? rc59->getXMLContent(xml) : int(REQUEST_NO_FORM);
    }
    if (m_mainFormType == FORM_RC59X) {
        const TaxData_RC59X_e* rc59x = formAs<TaxData_RC59X_e>(form);
        return rc59x ? rc59x->getXMLContent(xml) : int(REQUEST_NO_FORM);
    }
    return 0;
}

int IndividualTaxData::confirmPaymentDue(QWidget* parent) const
{
    if (m_mainFormType != FORM_T2054)
        return 0;
    TaxData_T2054* t2054 = formAs<TaxData_T2054>(findForm(FORM_T2054, 0));
    double amount = 0;
    if (!t2054 || !t2054->hasPaymentDue(amount))
        return 0;
    const QString question = QStringLiteral(
        "This form filing has a payment due.\nPlease confirm that you will be making a payment with 5 days of "
        "submission");
    if (askQuestion(question, parent, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        return 0;
    showInfoMessage(QStringLiteral("Certain elections cannot be approved without full or partial payment."), parent);
    return REQUEST_PAYMENT_NOT_CONFIRMED;
}
