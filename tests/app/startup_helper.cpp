// Runs the whole program for the start-up tests, with the message boxes
// recorded instead of shown, and writes what it saw as JSON to the file named
// by QUILLET_HELPER_REPORT.
//
// Once the main window shows, the state of the application object goes to
// "<report>.ready". The program then quits at once, or, when
// QUILLET_HELPER_RELEASE names a file, stays running until that file exists.

#include "CFloatField.h"
#include "CStringField.h"
#include "DoubleLineEdit.h"
#include "MainWindow.h"
#include "QuilletMain.h"
#include "RecordingMessageSink.h"
#include "TabWndApp.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace {

QJsonObject g_running;

QString reportPath()
{
    return QString::fromLocal8Bit(qgetenv("QUILLET_HELPER_REPORT"));
}

void writeJson(const QString& path, const QJsonObject& object)
{
    QFile file(path + QStringLiteral(".tmp"));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(object).toJson());
    file.close();
    QFile::remove(path);
    file.rename(path);
}

QJsonObject configState(const CT1AppConfig& c)
{
    QJsonObject o;
#define TEXT(member) o.insert(QStringLiteral(#member), QString(c.member))
#define VALUE(member) o.insert(QStringLiteral(#member), c.member)
    TEXT(NetfileSoftwareCode);
    TEXT(NetfileSoftwareDate);
    TEXT(EfileSoftwareCode);
    TEXT(EfileSoftwareDate);
    TEXT(EOLSERVER);
    TEXT(PrintServer);
    TEXT(PrintXmlPath);
    TEXT(PrintReturnPath);
    TEXT(TalveroWebServer);
    TEXT(URL_SEND_RETURN_FILE);
    TEXT(URL_SEND_COMMENT);
    TEXT(LeftPaneSize);
    TEXT(BKColor);
    TEXT(FontSize);
    TEXT(programParentDir);
    TEXT(PDFPATH);
    TEXT(XMLPATH);
    TEXT(GFORM_XMLPATH);
    TEXT(HTMLPATH);
    TEXT(EFILEXML_TEMPLATE_PATH);
    TEXT(JAVACLASSPATH);
    TEXT(JAVAPROJPATH);
    TEXT(JVMPATH);
    TEXT(RetPath);
    TEXT(RetPdfPath);
    TEXT(netfileDir);
    TEXT(QuorvelEmail);
    TEXT(QVFromEmail);
    TEXT(QuorvelClientKey);
    TEXT(eSignHost);
    VALUE(PdfPathSameAsRet);
    VALUE(PrintLogo);
    VALUE(PrintHeader);
    VALUE(PrintTailer);
    VALUE(CanCreateNetfile);
    VALUE(Netfile20);
    VALUE(ShowRelMsg);
    VALUE(FilingReport);
    VALUE(MODEDEBUG);
#undef TEXT
#undef VALUE
    return o;
}

void inEventLoop()
{
    TabWndApp* app = theApp();
    // Start-up itself runs local event loops (the secret store is asked and
    // waited for), so this may come before the window is up: wait for it.
    if (!app->mainWindow || !app->mainWindow->isVisible()) {
        QTimer::singleShot(10, inEventLoop);
        return;
    }
    QJsonObject o;
    o.insert(QStringLiteral("appTitle"), appTitle);
    o.insert(QStringLiteral("appDir"), QString(app->appDir));
    o.insert(QStringLiteral("docsDir"), QString(app->docsDir));
    o.insert(QStringLiteral("appLocalDir"), QString(app->appLocalDir));
    o.insert(QStringLiteral("runDir"), QString(app->runDir));
    o.insert(QStringLiteral("commonDir"), QString(app->commonDir));
    o.insert(QStringLiteral("logPath"), QString(app->logPath));
    o.insert(QStringLiteral("separator"), app->separator);
    o.insert(QStringLiteral("dbOpened"), app->dbManager.isOpened());
    o.insert(QStringLiteral("windowShown"), app->mainWindow && app->mainWindow->isVisible());
    o.insert(QStringLiteral("config"), configState(app->config));
    o.insert(QStringLiteral("floatSwitch"), CFloatField::p_for_brantock);
    o.insert(QStringLiteral("defaultDecimals"), DoubleLineEdit::s_defDecimals);
    o.insert(QStringLiteral("largeTextVersion"), int(CStringField::largeSizeVersion()));
    o.insert(QStringLiteral("largeTextSize"), CStringField::largeSize());
    g_running = o;
    writeJson(reportPath() + QStringLiteral(".ready"), o);

    // This may run inside a local event loop that began before the program's
    // own (the new-version query of the first show); quit() is lost there, so
    // it is asked again until the program's loop takes it.
    const QString release = QString::fromLocal8Bit(qgetenv("QUILLET_HELPER_RELEASE"));
    auto* poll = new QTimer(app);
    QObject::connect(poll, &QTimer::timeout, app, [release]() {
        if (release.isEmpty() || QFileInfo::exists(release))
            QCoreApplication::quit();
    });
    poll->start(20);
    // Never outlive a test that forgot to release us.
    QTimer::singleShot(60000, app, &QCoreApplication::quit);
}

void onApplicationCreated()
{
    QTimer::singleShot(0, inEventLoop);
}

const char* kindName(MessageRequest::Kind kind)
{
    switch (kind) {
    case MessageRequest::Information:
        return "information";
    case MessageRequest::Warning:
        return "warning";
    case MessageRequest::Question:
        return "question";
    case MessageRequest::Critical:
        return "critical";
    }
    return "?";
}

} // namespace

int main(int argc, char* argv[])
{
    RecordingMessageSink sink;
    qAddPreRoutine(onApplicationCreated);
    const int exitCode = quilletMain(argc, argv);

    QJsonArray messages;
    for (const RecordingMessageSink::Record& r : sink.records()) {
        QJsonObject m;
        m.insert(QStringLiteral("kind"), QString::fromLatin1(kindName(r.kind)));
        m.insert(QStringLiteral("title"), r.title);
        m.insert(QStringLiteral("text"), r.text);
        m.insert(QStringLiteral("hadParent"), r.hadParent);
        messages.append(m);
    }
    QJsonObject report;
    report.insert(QStringLiteral("exitCode"), exitCode);
    report.insert(QStringLiteral("messages"), messages);
    if (!g_running.isEmpty())
        report.insert(QStringLiteral("running"), g_running);
    writeJson(reportPath(), report);
    return exitCode == 0 ? 0 : 1;
}
