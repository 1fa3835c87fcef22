#include "TabWndApp.h"

#include "CWebInfoUtil.h"
#include "EscapedLine.h"

#include "CFloatField.h"
#include "CStringField.h"
#include "DoubleLineEdit.h"
#include "FileNames.h"
#include "Formats.h"
#include "WholeFile.h"
#include "Messages.h"
#include "PageNotice.h"
#include "ProductCode.h"
#include "StyledDateEdit.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <vector>

namespace {

TabWndApp* s_instance = nullptr;

// Appends UTF-8 text to a file opened anew for it; false when it cannot be
// opened (a link in its place is not written through).
bool appendToFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QString reason;
    if (!openForWriting(file, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text, &reason)) {
        qWarning().noquote() << "not written:" << reason;
        return false;
    }
    file.write(text);
    file.close();
    return true;
}

// One stored preference and the member it feeds.
struct Preference
{
    enum Kind { Text, Path, Colour, Int, Bool, Secret };

    const char* key;
    Kind kind;
    CString* text;
    int* number;
    bool* flag;
    bool savedOnApply;
};

// The preferences in the order they are read and written. The testing mode
// keeps its own pair of e-filer keys, so switching the mode switches the
// credentials.
std::vector<Preference> preferenceList(TabWndApp& app)
{
    CT1AppConfig& c = app.config;
    const bool testing = c.MODEDEBUG;
    auto text = [](const char* key, CString& target, bool onApply) {
        return Preference{key, Preference::Text, &target, nullptr, nullptr, onApply};
    };
    return {
        text("LeftPaneSize", c.LeftPaneSize, true),
        {"BKColor", Preference::Colour, &c.BKColor, nullptr, nullptr, false},
        text("FontSize", c.FontSize, false),
        {"RetPath", Preference::Path, &c.RetPath, nullptr, nullptr, true},
        {"RetPdfPath", Preference::Path, &c.RetPdfPath, nullptr, nullptr, true},
        {"PdfPathSameAsRet", Preference::Int, nullptr, &c.PdfPathSameAsRet, nullptr, true},
        {"LastOpenPath", Preference::Path, &app.lastOpenPath, nullptr, nullptr, false},
        {"LastImportPath", Preference::Path, &app.lastImportPath, nullptr, nullptr, false},
        text("BusinessName", c.BusinessName, true),
        text("BusinessAddr", c.BusinessAddr, true),
        text("BusinessCity", c.BusinessCity, true),
        text("BusinessProv", c.BusinessProv, true),
        text("BusinessPostcode", c.BusinessPostcode, true),
        text("BusinessPhone", c.BusinessPhone, true),
        text(testing ? "BusinessEFileNumDbg" : "BusinessEFileNum", c.BusinessEFileNum, true),
        {testing ? "BusinessEFilePasswordDbg" : "BusinessEFilePassword", Preference::Secret, &c.BusinessEFilePassword,
         nullptr, nullptr, true},
        text("T1013BusiNumber", c.T1013BusiNumber, true),
        text("T1013BusiName", c.T1013BusiName, true),
        text("T1013GroupID", c.T1013GroupID, true),
        text("T1013GroupName", c.T1013GroupName, true),
        text("T1013RepID", c.T1013RepID, true),
        text("T1013RepFirstName", c.T1013RepFirstName, true),
        text("T1013RepLastName", c.T1013RepLastName, true),
        text("T1013MailAddr", c.T1013MailAddr, true),
        text("T1013Phone", c.T1013Phone, true),
        text("T1013Fax", c.T1013Fax, true),
        {"ShowRelMsg", Preference::Bool, nullptr, nullptr, &c.ShowRelMsg, true},
        {"FilingReport", Preference::Bool, nullptr, nullptr, &c.FilingReport, true},
        text("QuorvelEmail", c.QuorvelEmail, true),
        {"QuorvelPswd", Preference::Secret, &c.QuorvelPswd, nullptr, nullptr, true},
        text("QVFromEmail", c.QVFromEmail, true),
    };
}

} // namespace

TabWndApp* TabWndApp::instance(int& argc, char** argv)
{
    if (!s_instance)
        s_instance = new TabWndApp(argc, argv);
    return s_instance;
}

TabWndApp* theApp()
{
    return s_instance;
}

TabWndApp::TabWndApp(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_secrets(QStringLiteral("quillet_2024d"))
{
    // These name the program's own folder under the per-user data location.
    QCoreApplication::setOrganizationName(QStringLiteral("Talvero"));
    QCoreApplication::setApplicationName(QStringLiteral("quillet_2024d"));
    appTitle = QStringLiteral("Quillet");
}

TabWndApp::~TabWndApp()
{
    saveWindowPreferences();
    if (s_instance == this)
        s_instance = nullptr;
}

QString TabWndApp::homeFolderProblem()
{
    const QString home = QString::fromLocal8Bit(qgetenv("HOME"));
    if (home.isEmpty())
        return QStringLiteral("Quillet cannot start: no home folder is set (HOME is empty).");
    if (!QFileInfo::exists(home))
        return QStringLiteral("Quillet cannot start: the home folder %1 does not exist.").arg(home);
    if (!QFileInfo(home).isDir())
        return QStringLiteral("Quillet cannot start: the home folder %1 is not a folder.").arg(home);
    return QString();
}

int TabWndApp::initialize(LogStart logStart)
{
    CFloatField::p_for_brantock = true;
    DoubleLineEdit::s_defDecimals = 0;
    StyledDateEdit::s_taxYear = TAX_YEAR;
    // What a page editor refuses is told through the program's message boxes.
    setPageNoticeHandler([](QWidget* widget, const QString& text) { showInfoMessage(text, widget->window()); });
    CStringField::setLargeSizeSerializeOption(65942, 10240);

    separator = QString(QDir::separator());
    appDir = QCoreApplication::applicationDirPath();
    const QString suffix = separator + QStringLiteral("Quillet").toLower();
    docsDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + suffix;
    appLocalDir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    qInfo() << "first applocal" << appLocalDir;
    makeFolderExists(appLocalDir);

    commonDir = docsDir + separator + QStringLiteral("common");
    makeFolderExists(commonDir);
    QString debugInfo = QStringLiteral(" Common path : ") + commonDir;

    runDir = appLocalDir + separator + QStringLiteral("run");
    makeFolderExists(runDir);
    logPath = runDir + separator + QStringLiteral("log2024.txt");
    if (logStart == NewLog)
        createLogFile();
    log("Only one instance of talvero can run");
    log((QStringLiteral("run path ") + runDir).toUtf8().constData());

    CString dbPath = commonDir;
    openDatabase(dbPath);
    if (!dbManager.isOpened()) {
        // The reason goes into the box: the person has no other place to see it.
        showTitledMessage(MessageRequest::Critical, tr("Error"),
                          QStringLiteral("Program cannot read/write config file %1.\n%2")
                              .arg(QString(dbPath), dbManager.openError()));
        return START_NO_DATABASE;
    }
    log("check 70");

    docsDir = docsDir + separator + QStringLiteral("2024");
    makeFolderExists(docsDir);
    config.setFolders(appDir, docsDir);
    log("check 80");

    const CString runIni = runDir + separator + QStringLiteral("gr_path.ini");
    config.readConfigFile(runIni.toUtf8().constData());
    log(runIni.toUtf8().constData());
    qInfo() << "ini=" << runIni << " debug=" << (config.MODEDEBUG ? "true" : "false");
    loadPreferences();

    // The run-folder file again, then the program-folder file over it, the
    // mode's hosts where both left one empty, and the stored preferences last.
    config.readConfigFile(runIni.toUtf8().constData());
    const CString appIni = appDir + QStringLiteral("/gr_path.ini");
    config.readConfigFile(appIni.toUtf8().constData());
    log(appIni.toUtf8().constData());
    config.setDefaultHosts();
    loadPreferences();

    debugInfo += QStringLiteral("; data=") + config.RetPath;
    makeFolderExists(config.RetPath);
    if (config.MODEDEBUG)
        appTitle += QStringLiteral(" - Testing");
    qInfo() << "debug info:" << debugInfo;
    log(debugInfo.toUtf8().constData());
    log("check 90");
    return START_OK;
}

int TabWndApp::checkNewVersion()
{
    if (config.MODEDEBUG || !config.Netfile20)
        return 0;
    CString latest;
    CWebInfoUtil().query(kEditionCode, kLatestKeyword, &latest, config.VersionInfoServer);
    if (isNewerRelease(latest))
        showInfoMessage(QStringLiteral("A new version is avaiable for download/install."), mainWindow);
    return 0;
}

void TabWndApp::createLogFile()
{
    QString reason;
    if (!writeWholeFile(logPath, QByteArrayLiteral("Log file created\n"), &reason)) {
        qWarning().noquote() << "log not created:" << reason;
        showInfoMessage(QStringLiteral("App folder is read only!"));
    }
}

void TabWndApp::log(const char* message)
{
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss ")) +
                         escapedLine(QString::fromUtf8(message ? message : ""));
    appendToFile(logPath, QByteArray("Log: ") + line.toUtf8() + '\n');
}

void TabWndApp::getFilingLogPath(QString& out, bool resultFile)
{
    out = runDir + (resultFile ? QStringLiteral("/filingresult.txt") : QStringLiteral("/filinglog.txt"));
}

int TabWndApp::appendFilingLog(const QString& name, const QString& result, const QString& confirmation,
                               const QString& message)
{
    CString now;
    GetCurTime(now, 0);
    // Each value on its own line whatever a service put into it, so every
    // record is the five lines written here.
    QByteArray record;
    record += "Time: " + now.toUtf8() + " \n";
    record += "Name: " + escapedLine(name).toUtf8() + "\n";
    record += "Result: " + escapedLine(result).toUtf8() + "\n";
    record += "Confirmation: " + escapedLine(confirmation).toUtf8() + "\n";
    record += "Msg: " + escapedLine(message).toUtf8() + "\n\n\n";
    appendToFile(runDir + QStringLiteral("/filinglog.txt"), record);
    return 0;
}

int TabWndApp::openDatabase(CString& folder)
{
    dbManager.open(folder);
    if (!dbManager.isOpened())
        return DATABASE_NOT_OPENED;
    dbManager.purgeRetFiles();
    return DATABASE_OPENED;
}

int TabWndApp::loadPreferences()
{
    for (const Preference& p : preferenceList(*this)) {
        switch (p.kind) {
        case Preference::Text:
            dbManager.getConfigValue(p.key, *p.text, 0);
            break;
        case Preference::Path:
            dbManager.getConfigValue(p.key, *p.text, 1);
            break;
        case Preference::Colour: {
            // Only a colour of the form "#d0f1ff" is taken.
            CString colour;
            dbManager.getConfigValue(p.key, colour, 0);
            if (colour.length() == 7)
                *p.text = colour;
            break;
        }
        case Preference::Int:
            dbManager.getConfigInt(p.key, p.number);
            break;
        case Preference::Bool:
            dbManager.getConfigBool(p.key, p.flag);
            break;
        case Preference::Secret:
            loadSecretPreference(p.key, *p.text);
            break;
        }
    }
    // The other mode's e-filer password is not used in this run, but a clear
    // one leaves the database all the same.
    CString unused;
    takeClearPassword(config.MODEDEBUG ? "BusinessEFilePassword" : "BusinessEFilePasswordDbg", unused);
    return 0;
}

int TabWndApp::savePreferences()
{
    for (const Preference& p : preferenceList(*this)) {
        if (!p.savedOnApply)
            continue;
        switch (p.kind) {
        case Preference::Text:
        case Preference::Colour:
            dbManager.setConfigValue(p.key, *p.text, 0);
            break;
        case Preference::Path:
            dbManager.setConfigValue(p.key, *p.text, 1);
            break;
        case Preference::Int:
            dbManager.setConfigInt(p.key, *p.number);
            break;
        case Preference::Bool:
            dbManager.setConfigBool(p.key, *p.flag);
            break;
        case Preference::Secret:
            saveSecretPreference(p.key, *p.text);
            break;
        }
    }
    return 0;
}

int TabWndApp::saveWindowPreferences()
{
    dbManager.setConfigValue("LastOpenPath", lastOpenPath, 1);
    dbManager.setConfigValue("LastImportPath", lastImportPath, 1);
    dbManager.setConfigValue("LeftPaneSize", config.LeftPaneSize, 0);
    dbManager.setConfigValue("BKColor", config.BKColor, 0);
    dbManager.setConfigValue("FontSize", config.FontSize, 0);
    dbManager.close();
    return 0;
}

bool TabWndApp::takeClearPassword(const char* key, CString& value)
{
    // A password that an older version kept in the clear moves into the
    // secret store, and its rows leave the database. Without a store it stays
    // where it is, so nothing is lost.
    if (dbManager.getConfigValue(key, value, 0) <= 0)
        return false;
    if (m_secrets.writeSecret(QString::fromLatin1(key), value))
        dbManager.deleteConfigValue(key);
    else
        secretStoreUnavailable();
    return true;
}

void TabWndApp::loadSecretPreference(const char* key, CString& target)
{
    CString clear;
    if (takeClearPassword(key, clear)) {
        target = clear;
        return;
    }
    QString stored;
    if (m_secrets.readSecret(QString::fromLatin1(key), stored) == SecretStore::Found)
        target = stored;
}

void TabWndApp::saveSecretPreference(const char* key, const CString& value)
{
    if (m_secrets.writeSecret(QString::fromLatin1(key), value)) {
        // A clear row left from a run without a store would win over the
        // new password at the next start.
        dbManager.deleteConfigValue(key);
        return;
    }
    if (!value.isEmpty())
        secretStoreUnavailable();
}

void TabWndApp::secretStoreUnavailable()
{
    if (m_secretStoreWarned)
        return;
    m_secretStoreWarned = true;
    showInfoMessage(QStringLiteral("The system's password store cannot be reached. Passwords entered now are kept "
                                   "only until the program ends; passwords an earlier version saved in the "
                                   "program's database stay there until the store can take them."));
}

ListEntityEntriesModel* TabWndApp::loadEntities(const QString& filter)
{
    m_entityFilter = filter;
    m_entitiesListed = true;
    dbManager.loadEntities(&entityModel, filter);
    return &entityModel;
}

int TabWndApp::saveEntity(EntityEntry* entry, ListAfterStore list)
{
    // Every store comes here (the wizards, a file that names a client not
    // listed): the list shows a stored taxpayer at once.
    const int id = dbManager.saveEntity(entry);
    reloadEntitiesAfterStore(list);
    return id;
}

int TabWndApp::saveEntities(const QList<EntityEntry*>& entries)
{
    const int stored = dbManager.saveEntities(entries);
    reloadEntitiesAfterStore(SameFilter);
    return stored;
}

void TabWndApp::reloadEntitiesAfterStore(ListAfterStore list)
{
    // Also after a failed store: a modify wizard has changed the list's own
    // entry, and the list shows what the database holds.
    if (m_entitiesListed)
        loadEntities(list == EveryTaxpayer ? QString() : m_entityFilter);
}

int TabWndApp::deleteEntity(EntityEntry* entry)
{
    return dbManager.deleteEntity(entry);
}

int TabWndApp::findEntityId(EntityEntry* entry)
{
    const int id = dbManager.findEntityId(entry->getGovID(), entry->getEntityType());
    if (id > 0)
        entry->setId(id);
    return id;
}

ReturnFileEntriesModel* TabWndApp::loadReturnFiles(EntityEntry* entity)
{
    dbManager.loadOtherForms(&returnFileModel, entity);
    return &returnFileModel;
}

int TabWndApp::findReturnFileId(int uid, const QString& path)
{
    return dbManager.findOtherFormId(uid, path);
}

int TabWndApp::findReturnFileIdOfAnyTaxpayer(const QString& path)
{
    return dbManager.findOtherFormIdOfAnyOwner(path);
}

int TabWndApp::saveReturnFileRecord(int uid, int recordId, int formType, const QString& path)
{
    return dbManager.saveOtherForm(uid, recordId, formType, path);
}

int TabWndApp::deleteReturnFile(const QModelIndex& index)
{
    // A row number of another list (or of a view's proxy) would name some
    // other return file, and that file would leave the disk.
    if (index.model() != &returnFileModel)
        return 0;
    ReturnFileEntry* entry = returnFileModel.getEntry(index);
    if (!entry)
        return 0;
    dbManager.deleteOtherForm(entry->id);
    if (!returnFileModel.removeEntryAt(index.row()))
        return 0;
    QFile::remove(entry->getFilePath());
    delete entry;
    return 1;
}
