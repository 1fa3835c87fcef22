#include "MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);
    MainWindow* window = MainWindow::instance(nullptr);
    window->show();
    return app.exec();
}
