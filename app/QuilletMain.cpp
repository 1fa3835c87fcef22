#include "QuilletMain.h"

#include "MainWindow.h"
#include "Messages.h"
#include "SingleInstanceGuard.h"
#include "TabWndApp.h"

#include <QIcon>

int quilletMain(int& argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    TabWndApp* app = TabWndApp::instance(argc, argv);
    const QString name = QStringLiteral("QLLT2024");

    // A failed start-up leaves the application object alone, so no
    // preference is written on the way out.
    if (app->initialize() != TabWndApp::START_OK)
        return -1;

    int exitCode = 0;
    {
        SingleInstanceGuard guard(name, nullptr);
        if (!guard.tryToRun())
            showInfoMessage(QStringLiteral("%1 is already running!").arg(QStringLiteral("Quillet 2024")));

        QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/images/formico.ico")));
        app->mainWindow = MainWindow::instance(nullptr);
        app->mainWindow->show();
        exitCode = app->exec();
        delete app;
    }
    return exitCode;
}
