/*
 * Holds the program's settings. The constructor sets built-in defaults and registers most members
 * with the CAppConfig base under key names, by address, so the base can read and write them by
 * name. setFolders lays folder paths derived from the running program's folder and from the
 * tax-year folder. setDefaultHosts fills the hosts, endpoint paths and software codes that are
 * still unset, choosing test or production hosts by MODEDEBUG, so MODEDEBUG must hold its final
 * value before it is called.
 */
#include "CT1AppConfig.h"

#include "CWebInfoUtil.h"

#include <QCoreApplication>
#include <QDir>

const char* const CT1AppConfig::kAgencyHost = "efile.agency.invalid";
const char* const CT1AppConfig::kAgencyTestHost = "efile-cert.agency.invalid";
const char* const CT1AppConfig::kESignHost = "esign.quorvel.invalid";
const char* const CT1AppConfig::kESignTestHost = "esign-test.quorvel.invalid";
const char* const CT1AppConfig::kESignTestHost2 = "esign-test2.quorvel.invalid";
const char* const CT1AppConfig::kPrintServiceHost = "print.talvero.invalid";
const char* const CT1AppConfig::kMakerWebServer = "www.talvero.invalid";
const char* const CT1AppConfig::kPrintXmlPath = "/pdf/formxml";
const char* const CT1AppConfig::kPrintReturnPath = "/pdf/returnfile";
const char* const CT1AppConfig::kQuorvelClientKey = "QV7K2M9TQLLT4R8X6N3W5P1Z";

// Members missing from this list, such as the folders, hosts and software codes, are left
// default-constructed here; setFolders and setDefaultHosts fill them.
CT1AppConfig::CT1AppConfig()
    : NetfileSoftwareDate("2025-03-27")
    , EfileSoftwareDate("2025-03-27")
    , TalveroWebServer(kMakerWebServer)
    , URL_SEND_RETURN_FILE("/fileupload.php")
    , URL_SEND_COMMENT("/commentupload.php")
    , LeftPaneSize("270")
    , BKColor("#d0f1ff")
    , FontSize("12")
    , PdfPathSameAsRet(0)
    , PrintLogo(true)
    , PrintHeader(true)
    , PrintTailer(true)
    , CanCreateNetfile(false)
    , Netfile20(true)
    , ShowRelMsg(true)
    // Filing reports go to an outside service: only when the user asks.
    , FilingReport(false)
    , MODEDEBUG(false)
    , VersionInfoServer(CWebInfoUtil::defaultHost)
{
    // Each key is bound to a member's address. BKColor, FontSize, eSignHost, RetPath, RetPdfPath,
    // netfileDir, programParentDir, PdfPathSameAsRet and the Business and T1013 fields get no key
    // here.
    registerStringVal("NetfileSoftwareCode", &NetfileSoftwareCode);
    registerStringVal("NetfileSoftwareDate", &NetfileSoftwareDate);
    registerStringVal("EfileSoftwareCode", &EfileSoftwareCode);
    registerStringVal("EfileSoftwareDate", &EfileSoftwareDate);
    registerStringVal("PrintServer", &PrintServer);
    registerStringVal("PrintXmlPath", &PrintXmlPath);
    registerStringVal("PrintReturnPath", &PrintReturnPath);
    registerStringVal("TalveroWebServer", &TalveroWebServer);
    registerStringVal("URL_SEND_RETURN_FILE", &URL_SEND_RETURN_FILE);
    registerStringVal("URL_SEND_COMMENT", &URL_SEND_COMMENT);
    registerStringVal("LeftPaneSize", &LeftPaneSize);
    registerStringVal("PDFPATH", &PDFPATH);
    registerStringVal("XMLPATH", &XMLPATH);
    registerStringVal("GFORM_XMLPATH", &GFORM_XMLPATH);
    registerStringVal("HTMLPATH", &HTMLPATH);
    registerStringVal("EFILEXML_TEMPLATE_PATH", &EFILEXML_TEMPLATE_PATH);
    registerStringVal("JAVACLASSPATH", &JAVACLASSPATH);
    registerStringVal("JAVAPROJPATH", &JAVAPROJPATH);
    registerStringVal("JVMPATH", &JVMPATH);
    registerBoolVal("PrintLogo", &PrintLogo);
    registerBoolVal("PrintHeader", &PrintHeader);
    registerBoolVal("PrintTailer", &PrintTailer);
    registerBoolVal("CanCreateNetfile", &CanCreateNetfile);
    registerBoolVal("Netfile20", &Netfile20);
    registerBoolVal("ShowRelMsg", &ShowRelMsg);
    registerBoolVal("FilingReport", &FilingReport);
    registerStringVal("QuorvelEmail", &QuorvelEmail);
    registerStringVal("QuorvelPswd", &QuorvelPswd);
    registerStringVal("QVFromEmail", &QVFromEmail);
    registerStringVal("QuorvelClientKey", &QuorvelClientKey);
    registerStringVal("EOLSERVER", &EOLSERVER);
    registerBoolVal("MODEDEBUG", &MODEDEBUG);
    registerStringVal("VersionInfoServer", &VersionInfoServer);
}

CT1AppConfig::~CT1AppConfig() = default;

void CT1AppConfig::setFolders(const QString& appDir, const QString& dataDir)
{
    // appDir is joined with "/" as given, without native separators, unlike the paths below.
    HTMLPATH = appDir + QStringLiteral("/help");
    EFILEXML_TEMPLATE_PATH = appDir + QStringLiteral("/bin");
    GFORM_XMLPATH = appDir + QStringLiteral("/GFormxml");
    // This is the parent of the executable's own folder, whatever appDir is: cleanPath turns
    // "/opt/q/bin/../" into "/opt/q".
    programParentDir = QDir::toNativeSeparators(
        QDir::cleanPath(QStringLiteral("%1/../").arg(QCoreApplication::applicationDirPath())));
    const QDir parent(programParentDir);
    PDFPATH = QDir::toNativeSeparators(parent.filePath(QStringLiteral("pdf")));
    XMLPATH = QDir::toNativeSeparators(parent.filePath(QStringLiteral("xml")));
    // The two jars are joined by the platform's list separator, ";" on Windows and ":" elsewhere,
    // as a Java class path expects.
    JAVACLASSPATH = QDir::toNativeSeparators(parent.filePath(QStringLiteral("bin/pdfcore13.jar"))) +
                    QDir::listSeparator() + QDir::toNativeSeparators(parent.filePath(QStringLiteral("bin/mr.jar")));
    // Returns and their PDFs both start out in dataDir's "data" folder.
    RetPath = QDir::toNativeSeparators(dataDir + QStringLiteral("/data"));
    RetPdfPath = RetPath;
    PdfPathSameAsRet = 0;
    netfileDir = QDir::toNativeSeparators(dataDir + QStringLiteral("/netfile"));
}

void CT1AppConfig::setDefaultHosts()
{
    // Hosts that are already set are kept in either mode, but Netfile20 is turned off in debug
    // mode whatever it held.
    if (MODEDEBUG) {
        setStringValIfNotSet(EOLSERVER, kAgencyTestHost);
        Netfile20 = false;
        setStringValIfNotSet(eSignHost, kESignTestHost);
        // In debug mode the print server defaults to the second e-signature test host.
        setStringValIfNotSet(PrintServer, kESignTestHost2);
    } else {
        setStringValIfNotSet(EOLSERVER, kAgencyHost);
        setStringValIfNotSet(eSignHost, kESignHost);
        setStringValIfNotSet(PrintServer, kPrintServiceHost);
    }
    setStringValIfNotSet(PrintXmlPath, kPrintXmlPath);
    setStringValIfNotSet(PrintReturnPath, kPrintReturnPath);
    setStringValIfNotSet(QuorvelClientKey, kQuorvelClientKey);
    // Both software codes get the same value: "097" when getMode() returns 1 or 2, and "095" for
    // any other mode.
    const char* code = (getMode() == 1 || getMode() == 2) ? "097" : "095";
    setStringValIfNotSet(NetfileSoftwareCode, code);
    setStringValIfNotSet(EfileSoftwareCode, code);
}
