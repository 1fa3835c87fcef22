#pragma once

#include <QMainWindow>

class TabWndApp;

// The program's one main window.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The one main window, created on the first call with the application
    // object and the parent; later calls return the same window.
    static MainWindow* instance(QWidget* parent = nullptr);

protected:
    // Every showing of the window looks for a newer release.
    void showEvent(QShowEvent* event) override;

private:
    MainWindow(TabWndApp* app, QWidget* parent);

    TabWndApp* m_app;
};
