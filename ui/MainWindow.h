#pragma once

#include <QMainWindow>

// The program's one main window.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The one main window, created on the first call.
    static MainWindow* instance(QWidget* parent = nullptr);

private:
    explicit MainWindow(QWidget* parent);
};
