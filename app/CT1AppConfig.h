#pragma once

#include "CAppConfig.h"
#include "CString.h"

#include <QString>

// Every setting of the program. Values start from the constructor's defaults;
// start-up then lays the default folders, the two configuration files
// "gr_path.ini", the mode's default hosts and the stored preferences over them.
// The rest of the program reads (and the preferences dialog writes) the
// members directly.
class CT1AppConfig : public CAppConfig
{
public:
    CT1AppConfig();
    ~CT1AppConfig() override;

    // Default folders beside the program and in the tax-year folder.
    void setFolders(const QString& appDir, const QString& dataDir);
    // Fills the hosts, the print service's paths and the software codes that
    // are still empty, by mode.
    void setDefaultHosts();

    // Built-in hosts. They are placeholders that reach nobody: the real hosts
    // are set in "gr_path.ini" (EOLSERVER, PrintServer, TalveroWebServer).
    static const char* const kAgencyHost; // revenue agency, production
    static const char* const kAgencyTestHost; // revenue agency, certification test
    static const char* const kESignHost; // e-signature service, production
    static const char* const kESignTestHost; // e-signature service, test
    static const char* const kESignTestHost2; // e-signature service, second test host
    static const char* const kPrintServiceHost; // maker's print service
    static const char* const kMakerWebServer; // maker's web server
    // The print service's endpoint paths (PrintXmlPath, PrintReturnPath).
    static const char* const kPrintXmlPath;
    static const char* const kPrintReturnPath;
    // The key every request to the Quorvel service folds into its digest
    // ("msg1"): 24 upper-case letters and digits (QuorvelClientKey).
    static const char* const kQuorvelClientKey;

    CString NetfileSoftwareCode;
    CString NetfileSoftwareDate;
    CString EfileSoftwareCode;
    CString EfileSoftwareDate;
    CString EOLSERVER;
    CString PrintServer;
    // The print service's two endpoints on PrintServer: the forms-XML upload
    // and the return-file upload.
    CString PrintXmlPath;
    CString PrintReturnPath;
    CString TalveroWebServer;
    CString URL_SEND_RETURN_FILE;
    CString URL_SEND_COMMENT;
    CString LeftPaneSize;
    CString BKColor;
    CString FontSize;
    CString programParentDir;
    CString PDFPATH;
    CString XMLPATH;
    CString GFORM_XMLPATH;
    CString HTMLPATH;
    CString EFILEXML_TEMPLATE_PATH;
    CString JAVACLASSPATH;
    CString JAVAPROJPATH;
    CString JVMPATH;
    CString BusinessName;
    CString BusinessAddr;
    CString BusinessCity;
    CString BusinessProv;
    CString BusinessPostcode;
    CString BusinessPhone;
    CString BusinessEFileNum;
    CString BusinessEFilePassword;
    CString T1013BusiNumber;
    CString T1013BusiName;
    CString T1013GroupID;
    CString T1013GroupName;
    CString T1013RepID;
    CString T1013RepFirstName;
    CString T1013RepLastName;
    CString T1013MailAddr;
    CString T1013Phone;
    CString T1013Fax;
    CString RetPath;
    CString RetPdfPath;
    CString netfileDir;
    int PdfPathSameAsRet;
    bool PrintLogo;
    bool PrintHeader;
    bool PrintTailer;
    bool CanCreateNetfile;
    bool Netfile20;
    bool ShowRelMsg;
    bool FilingReport;
    CString QuorvelEmail;
    CString QuorvelPswd;
    CString QVFromEmail;
    CString QuorvelClientKey;
    CString eSignHost;
    bool MODEDEBUG;
    // Host the new-version check asks.
    CString VersionInfoServer;
};
