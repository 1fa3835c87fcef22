#include "TabWndApp.h"

#include "CWebInfoUtil.h"

#include "CFloatField.h"
#include "CStringField.h"
#include "DoubleLineEdit.h"
#include "FileNames.h"
#include "Formats.h"
#include "MainWindow.h"
#include "MessageSink.h"

#include <QCursor>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString appTitle;

namespace {

TabWndApp* s_instance = nullptr;

// Appends UTF-8 text to a file opened anew for it; false when it cannot be opened.
bool appendToFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    file.write(text);
    file.close();
    return true;
}

MessageRequest boxRequest(MessageRequest::Kind kind, const QString& text, QWidget* parent,
                          QMessageBox::StandardButtons buttons)
{
    MessageRequest request;
    request.kind = kind;
    request.parent = parent;
    request.title = appTitle;
    request.text = text;
    request.buttons = buttons;
    request.defaultButton = QMessageBox::NoButton;
    return request;
}

QWidget* parentOrMainWindow(QWidget* parent)
{
    if (parent)
        return parent;
    return theApp() ? theApp()->mainWindow : nullptr;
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

int TabWndApp::initialize()
{
    CFloatField::p_for_brantock = true;
    DoubleLineEdit::s_defDecimals = 0;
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
    createLogFile();
    log("Only one instance of talvero can run");
    log((QStringLiteral("run path ") + runDir).toUtf8().constData());

    CString dbPath = commonDir;
    openDatabase(dbPath);
    if (!dbManager.isOpened()) {
        MessageRequest request = boxRequest(MessageRequest::Critical,
                                            QStringLiteral("Program cannot read/write config file %1.").arg(dbPath),
                                            nullptr, QMessageBox::Ok);
        request.title = tr("Error");
        sendMessage(request);
        return 101;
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
    return 0;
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
    QFile file(logPath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        file.write("Log file created\n");
        file.close();
        return;
    }
    showInfoMessage(QStringLiteral("App folder is read only!"));
}

void TabWndApp::log(const char* message)
{
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss "))
        + QString::fromUtf8(message ? message : "");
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
    QByteArray record;
    record += "Time: " + now.toUtf8() + " \n";
    record += "Name: " + name.toUtf8() + "\n";
    record += "Result: " + result.toUtf8() + "\n";
    record += "Confirmation: " + confirmation.toUtf8() + "\n";
    record += "Msg: " + message.toUtf8() + "\n\n\n";
    appendToFile(runDir + QStringLiteral("/filinglog.txt"), record);
    return 0;
}

int TabWndApp::openDatabase(CString& folder)
{
    dbManager.open(folder);
    if (!dbManager.isOpened())
        return 99;
    return 0;
}

int TabWndApp::loadPreferences()
{
    // Nothing is stored yet: the preference table comes with the database
    // records, and until then every setting keeps its earlier value.
    return 0;
}

int TabWndApp::saveWindowPreferences()
{
    dbManager.close();
    return 0;
}

int showInfoMessage(const QString& text, QWidget* parent)
{
    sendMessage(boxRequest(MessageRequest::Information, text, parentOrMainWindow(parent), QMessageBox::Ok));
    return 1;
}

bool askYesNo(const QString& text, QWidget* parent)
{
    const QMessageBox::StandardButton answer = sendMessage(
        boxRequest(MessageRequest::Question, text, parentOrMainWindow(parent), QMessageBox::Yes | QMessageBox::No));
    return answer == QMessageBox::Yes || answer == QMessageBox::Ok;
}

QMessageBox::StandardButton askQuestion(const QString& text, QWidget* parent, QMessageBox::StandardButtons buttons)
{
    return sendMessage(boxRequest(MessageRequest::Question, text, parent, buttons));
}

void showWaitCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void restoreWaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}
