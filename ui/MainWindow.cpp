#include "MainWindow.h"

#include "TabWndApp.h"

MainWindow* MainWindow::instance(QWidget* parent)
{
    static MainWindow* window = new MainWindow(theApp(), parent);
    return window;
}

MainWindow::MainWindow(TabWndApp* app, QWidget* parent)
    : QMainWindow(parent)
    , m_app(app)
{
    setWindowTitle(QStringLiteral("Quillet"));
    resize(1024, 720);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_app)
        m_app->checkNewVersion();
}
