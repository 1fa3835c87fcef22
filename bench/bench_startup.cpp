// Start-up of the program until its main window shows the welcome view
// listing 1,000 taxpayers, next to a separate small program that links only
// Qt Widgets and shows an empty QMainWindow (bare_mainwindow). Each start is
// a process of its own (the program is one per process), run from this
// benchmark on a private home.

#include "BenchMain.h"
#include "EntityEntry.h"
#include "MessageSink.h"
#include "QuilletMain.h"
#include "TabWndApp.h"

#include <QApplication>
#include <QDateTime>

#include <cstdio>
#include <QDir>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTimer>

namespace {

constexpr int kTaxpayers = 1000;
const char* const kModeVariable = "QUILLET_BENCH_MODE";
const char* const kVersionServerVariable = "QUILLET_BENCH_VERSION_SERVER";

QString g_home;

// Quits once the window shows the list (checked from the program's loop).
void quitWhenListed()
{
    QWidget* window = theApp() ? theApp()->mainWindow : nullptr;
    auto* table = window ? window->findChild<QTableView*>("tblEntities") : nullptr;
    if (!window || !window->isVisible() || !table || !table->model() || table->model()->rowCount() < kTaxpayers) {
        QTimer::singleShot(0, quitWhenListed);
        return;
    }
    if (qEnvironmentVariableIsSet("QUILLET_BENCH_TRACE"))
        fprintf(stderr, "listed at %lld\n", QDateTime::currentMSecsSinceEpoch());
    QCoreApplication::exit(0);
}

void onApplicationCreated()
{
    QTimer::singleShot(0, quitWhenListed);
}

int childMain(const QByteArray& mode, int argc, char** argv)
{
    setMessageSink([](const MessageRequest&) { return QMessageBox::Ok; });
    if (mode == "seed") {
        TabWndApp* app = TabWndApp::instance(argc, argv);
        if (app->initialize() != 0)
            return 1;
        for (int i = 0; i < kTaxpayers; ++i) {
            EntityEntry e(0);
            e.update("", QStringLiteral("Taxpayer %1 Inc.").arg(i), EntityEntry::ENTITY_CORP,
                     QStringLiteral("%1").arg(100000000 + i), "", "", "", "", "", "");
            app->saveEntity(&e);
        }
        QDir().mkpath(app->runDir);
        // The new-version check runs as users have it, against a server
        // that takes the connection and never answers.
        QFile ini(app->runDir + QStringLiteral("/gr_path.ini"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("VersionInfoServer = " + qgetenv(kVersionServerVariable) + "\n");
        delete app;
        return 0;
    }
    if (mode == "program") {
        qAddPreRoutine(onApplicationCreated);
        return quilletMain(argc, argv);
    }
    return 1;
}

// Runs the program (this benchmark in a mode) or, for no mode, the floor.
bool runChild(const char* mode)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (mode)
        env.insert(kModeVariable, mode);
    env.insert("HOME", g_home);
    env.insert("XDG_DATA_HOME", g_home + "/.local/share");
    env.insert("XDG_CONFIG_HOME", g_home + "/.config");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (qEnvironmentVariableIsSet("QUILLET_BENCH_TRACE"))
        fprintf(stderr, "start at %lld\n", QDateTime::currentMSecsSinceEpoch());
    child.start(mode ? QCoreApplication::applicationFilePath() : QStringLiteral(QUILLET_BARE_MAINWINDOW),
                QStringList());
    const bool ok = child.waitForFinished(60000) && child.exitCode() == 0;
    if (qEnvironmentVariableIsSet("QUILLET_BENCH_TRACE"))
        fprintf(stderr, "ended at %lld\n", QDateTime::currentMSecsSinceEpoch());
    return ok;
}

void BM_ProgramStartWithTaxpayers(benchmark::State& state)
{
    for (auto _ : state) {
        if (!runChild("program"))
            state.SkipWithError("the program did not start");
    }
}
BENCHMARK(BM_ProgramStartWithTaxpayers)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

void BM_BareMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        if (!runChild(nullptr))
            state.SkipWithError("the bare window did not start");
    }
}
BENCHMARK(BM_BareMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    const QByteArray mode = qgetenv(kModeVariable);
    if (!mode.isEmpty())
        return childMain(mode, argc, argv);
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    g_home = home.path();
    QTcpServer silentServer;
    if (!silentServer.listen(QHostAddress::LocalHost))
        return 1;
    qputenv(kVersionServerVariable, "127.0.0.1:" + QByteArray::number(silentServer.serverPort()));
    if (!runChild("seed"))
        return 1;
    return bench::runBenchmarks(argc, argv,
                                {{"start-up with 1,000 taxpayers against an empty main window",
                                  "BM_ProgramStartWithTaxpayers/iterations:5/repeats:5/real_time",
                                  "BM_BareMainWindow/iterations:5/repeats:5/real_time", 2}});
}
