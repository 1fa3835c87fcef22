// File Online: the road of one filing of the view's return, from the checks
// to the result dialog.
#include "Form_Return.h"

#include "BaseTaxPage.h"
#include "CFormFilingDlg.h"
#include "CSchemaValidator.h"
#include "DataFilingOption.h"
#include "DlgFilingResult.h"
#include "DlgFilingTerm.h"
#include "EntityEntry.h"
#include "FilingVarmap.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "LocalFormsInfo.h"
#include "Messages.h"
#include "PpgFilingOption.h"
#include "SersClient.h"
#include "TabWndApp.h"
#include "TemplatePartStore.h"
#include "WholeFile.h"
#include "WaitCursor.h"
#include "dlgGeneralInput.h"
#include "wzdFormFiling.h"

#include <QDebug>
#include <QDir>

namespace {

// Selector passed to getFilingInfo for the number shown on the confirm page and sent as BN.
constexpr int FILING_INFO_NUMBER = 999;
constexpr int WIZARD_WIDTH = 770;
constexpr int WIZARD_HEIGHT = 640;

// False when there is no app.
bool testingMode()
{
    return theApp() && theApp()->config.MODEDEBUG;
}

// A null entity counts as not a trust.
bool isTrust(const EntityEntry* entity)
{
    return entity && entity->getEntityType() == EntityEntry::ENTITY_TRUST;
}

// The forms that always use the EFiler keys: no option page.
bool hasOptionPage(int formType)
{
    // For these forms the wizard has no option page, so the filing always uses the saved EFiler
    // keys.
    return formType != FORM_RC59 && formType != FORM_RC59X && formType != FORM_T1013;
}

// The developer's copy of the request as built, in the run folder; a copy
// that cannot be written is skipped.
void writeRequestCopy(const CString& fileName, const CString& xml)
{
    // Only called in testing mode, which already requires theApp() to be non-null.
    const QString path = QDir(theApp()->runDir).filePath(fileName);
    QString reason;
    if (!writeWholeFile(path, xml.toUtf8(), &reason)) {
        qWarning().noquote() << "request copy not written:" << reason;
        return;
    }
    qInfo() << "temp xml file:" << path;
}

// The agency's schema a request of that main form type is checked against,
// or null.
const char* schemaOf(int formType)
{
    // Only these two form types are checked against a schema; every other form skips validation.
    switch (formType) {
    case FORM_T1135:
        return "qrc:/schema/schema/ForeignIncomeVerificationStatement.xsd";
    case FORM_T106_SUMMARY:
        return "qrc:/schema/schema/NonArmsLengthTransactionWithNonResidentInformationReturn.xsd";
    default:
        return nullptr;
    }
}

// In testing mode the agency's test case a trust's filing belongs to.
void askTestCase(QWidget* parent, FilingVarmap& vars)
{
    // A cancelled or empty input leaves testcaseID unset.
    dlgGeneralInput input(QStringLiteral("Enter testcase ID"), parent);
    input.setMsg(1, QStringLiteral("Please enter testcase ID:"));
    QString testCase;
    if (input.runAndGetInput(testCase) && !testCase.isEmpty())
        vars["testcaseID"] = CString(testCase).toXmlString();
}

} // namespace

// Runs the checks, builds the request, validates it, and may show terms. It then runs the option
// and confirm wizard, adds the sign-in keys and dispatches to one filer. Cancelling the wizard or
// finishing a filing returns 0, whatever the outcome; the outcome reaches the user only through
// the result dialog.
int Form_Return::fileOnline()
{
    IndividualTaxData* data = m_data;
    const int formType = data->getMainFormType();
    if (!isFilingEnabled(formType))
        return FILING_NOT_ENABLED;
    if (validate(false) != 0)
        return FILING_VALIDATION_ERRORS;

    const EntityEntry* entity = data->getEntity();
    const bool optionShown = hasOptionPage(formType);
    const bool wacAllowed = !isTrust(entity);
    const bool efilerSaved = !theApp()->config.BusinessEFileNum.trimmed().isEmpty();
    // Blocks only when no EFiler ID is saved and no access code can be chosen. A corporation's
    // T1135 with no saved ID goes on, but a trust or an RC59 stops here.
    if (!efilerSaved && (!optionShown || !wacAllowed)) {
        showInfoMessage(QStringLiteral("No EFiler ID is saved in the preferences, and this form is filed with it. "
                                       "Set your EFiler ID and password with Preference, then file again."));
        return FILING_NO_EFILER_ID;
    }

    FilingVarmap vars;
    vars["origip"] = "0.0.0.0";
    CString number;
    data->getFilingInfo(formType, FILING_INFO_NUMBER, number);
    // Map values are XML text.
    const CString numberXml = number.toXmlString();
    // Only corporations get BN here; SERS forms set it below for any entity.
    if (entity && entity->getEntityType() == EntityEntry::ENTITY_CORP)
        vars["BN"] = numberXml;
    // A part the store lacks reads as empty text later on.
    loadTemplateParts(vars);

    CString testFileName;
    data->testRequestFileName(testFileName);
    CString xml;
    int result = 0;
    // RC59 requests are built without vars, and no request copy is written for them.
    if (formType == FORM_RC59 || formType == FORM_RC59X) {
        result = data->getRc59Xml(xml);
    } else {
        if (isSersForm(formType)) {
            // A nonzero answer from confirmPaymentDue is returned as it is, before anything is
            // built.
            result = data->confirmPaymentDue(this);
            if (result != 0)
                return result;
            vars["BN"] = numberXml;
            vars["FormNumber"] = getSersFormCode(formType);
        }
        // Asked before the build so the test case goes into the request.
        if (testingMode() && isTrust(entity))
            askTestCase(this, vars);
        result = data->buildFilingRequest(xml, vars);
        // The copy is written before the build result is checked.
        if (testingMode())
            writeRequestCopy(testFileName, xml);
    }
    if (result != 0) {
        showInfoMessage(QStringLiteral("file content error, error code = %1").arg(result));
        return FILING_CONTENT_ERROR;
    }

    CSchemaValidator validator;
    if (const char* schema = schemaOf(formType)) {
        QString message;
        if (validator.loadSchema(schema) != 0) {
            validator.lastMessage(message);
            showInfoMessage(QStringLiteral("xml file error1: %1").arg(message));
            return FILING_SCHEMA_NOT_LOADED;
        }
        if (validator.validate(xml) != 0) {
            validator.lastMessage(message);
            showInfoMessage(QStringLiteral("xml file error2: %1").arg(message));
            return FILING_SCHEMA_INVALID;
        }
    }

    if (formType == FORM_T1013) {
        DlgFilingTerm terms(1, this);
        terms.setup(QStringLiteral("I agree to the terms and conditions"), QString(),
                    QStringLiteral("Authorizing/Cancelling a Representaive Terms"), ":/net/net/termt1013.txt");
        // Declining the terms returns the content-error code.
        if (terms.exec() != QDialog::Accepted)
            return FILING_CONTENT_ERROR;
    }

    // Destroyed in reverse order: the pages go before their wizard.
    wzdFormFiling wizard(this, QStringLiteral("Online Form Filing"));
    // The option data starts from whether an access code is allowed and whether an EFiler ID is
    // saved.
    DataFilingOption option(wacAllowed ? 1 : 0, efilerSaved);
    // Built without a parent and attached to the wizard only when the page is shown.
    PpgFilingOption optionPage(&option, nullptr);
    if (optionShown) {
        optionPage.setParent(&wizard);
        wizard.addPage(&optionPage);
    }
    CFormFilingDlg confirmPage(formType, data, &wizard);
    confirmPage.setInfo(entity ? QString(entity->getName()) : QString(), number);
    wizard.addPage(&confirmPage);
    wizard.initUI(WIZARD_WIDTH, WIZARD_HEIGHT);
    if (wizard.exec() != QDialog::Accepted)
        return 0;

    // When no option page is shown the EFiler keys are always used.
    const bool byWac = optionShown && !option.fld_bEFile;
    if (byWac) {
        vars["WAC"] = option.fld_wac.m_val.toXmlString();
    } else {
        const CT1AppConfig& config = theApp()->config;
        vars["efilerid"] = config.BusinessEFileNum.toXmlString();
        vars["password"] = config.BusinessEFilePassword.toXmlString();
        // RepID is sent only when one is configured.
        if (!config.T1013RepID.isEmpty())
            vars["RepID"] = config.T1013RepID.toXmlString();
    }

    CString overview, details, bottom, link;
    showWaitCursor();
    // Set after the sign-in keys and only for a T1135 filed by access code.
    if (formType == FORM_T1135 && byWac)
        vars["AgrmtInd"] = "1";
    // The filers' return codes are ignored; only their four output strings reach the dialog.
    if (formType == FORM_RC59 || formType == FORM_RC59X)
        fileRc59(formType == FORM_RC59X, vars, xml, overview, details, bottom, link);
    else if (isSersForm(formType))
        fileSers(SERS_FILE_RETURN, vars, xml, overview, details, bottom, link);
    else if (formType == FORM_T1013)
        fileT1013(vars, xml, overview, details, bottom, link);
    else
        fileFrrms(vars, xml, overview, details, bottom, link);
    restoreWaitCursor();
    // A client may have kept a confirmation in the T1135 or T1013.
    refreshPages();
    // A null long name gives an empty title prefix.
    const char* formName = Global_Forms_Info[formType].szLongName;
    DlgFilingResult resultDialog(
        QStringLiteral("%1 - Online Filing Result").arg(QString::fromUtf8(formName ? formName : "")), this);
    resultDialog.setTexts(overview, details, bottom, link);
    resultDialog.exec();
    return 0;
}
