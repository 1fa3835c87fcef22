#include "QuilletMain.h"

#include "MainWindow.h"
#include "ProductCode.h"
#include "Messages.h"
#include "SessionBus.h"
#include "SingleInstanceGuard.h"
#include "TabWndApp.h"

#include <QIcon>

#include <cstdio>

int quilletMain(int& argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    preventSessionBusAutolaunch();
    TabWndApp* app = TabWndApp::instance(argc, argv);
    const QString name = QString::fromLatin1(PRODUCT_CODE);

    // Every folder of the program lies under the home folder: without one
    // nothing is made anywhere.
    const QString home = TabWndApp::homeFolderProblem();
    if (!home.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(home));
        showTitledMessage(MessageRequest::Critical, appTitle, home);
        return -1;
    }

    int exitCode = 0;
    {
        // Asked before anything is opened; this copy counts from here on,
        // warned or not, so the warning holds while any copy runs.
        SingleInstanceGuard guard(name, nullptr);
        const bool alone = guard.tryToRun();

        // A failed start-up leaves the application object alone, so no
        // preference is written on the way out.
        if (app->initialize(alone ? TabWndApp::NewLog : TabWndApp::AppendToLog) != TabWndApp::START_OK)
            return -1;
        if (!alone)
            showInfoMessage(QStringLiteral("%1 is already running!").arg(QStringLiteral("Quillet 2024")));

        QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/images/formico.ico")));
        app->mainWindow = MainWindow::instance(nullptr);
        app->mainWindow->show();
        exitCode = app->exec();
        delete app;
    }
    return exitCode;
}
