#pragma once

#include <QSortFilterProxyModel>
#include <QWidget>

class MainWindow;
class QMenu;
class QTableView;
class TabWndApp;
class Ui_ViewIntroduction;

// The welcome view, the first page of the main window: the taxpayer list
// with its filter and buttons, the selected taxpayer's return files, and the
// menu button that starts a new return.
class ViewIntroduction : public QWidget
{
    Q_OBJECT

public:
    ViewIntroduction(TabWndApp* app, MainWindow* win, QWidget* parent);
    ~ViewIntroduction() override;

    // Both tables: whole rows, one at a time, a cyan bold header, the last
    // column stretched, no sorting, no row numbers.
    static void styleTable(QTableView* table);

private:
    bool m_firstShow = true;
    Ui_ViewIntroduction* ui;
    MainWindow* m_mainWindow;
    TabWndApp* m_app;
    QSortFilterProxyModel m_returnFileProxy;
    QSortFilterProxyModel m_entityProxy;
    QMenu* m_newFormMenu = nullptr;
};
