#include "MainWindow.h"

MainWindow* MainWindow::instance(QWidget* parent)
{
    static MainWindow* window = new MainWindow(parent);
    return window;
}

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Quillet"));
    resize(1024, 720);
}
