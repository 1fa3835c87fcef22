#pragma once

#include <QSortFilterProxyModel>
#include <QWidget>

class EntityEntry;
class MainWindow;
class QItemSelection;
class QMenu;
class QTableView;
class TabWndApp;
class Ui_ViewIntroduction;

// The welcome view, the first page of the main window: the taxpayer list
// with its filter and the taxpayer wizards, the selected taxpayer's return
// files, and the menu button that starts a new return for the selected
// taxpayer.
class ViewIntroduction : public QWidget
{
    Q_OBJECT

public:
    ViewIntroduction(TabWndApp* app, MainWindow* win, QWidget* parent);
    ~ViewIntroduction() override;

    // The taxpayer of the first selected row, or null. The entry belongs to
    // the list model and dies at its next reload.
    EntityEntry* selectedEntity() const;
    // The taxpayer's return files (none for null) in the lower table.
    void showEntityForms(EntityEntry* entity);
    // Both tables: whole rows, one at a time, a cyan bold header, the last
    // column stretched, no sorting, no row numbers.
    static void styleTable(QTableView* table);
    QMenu* newFormMenu() const { return m_newFormMenu; }

public slots:
    void on_edtFilter_textChanged(const QString& text);
    void on_resetFilterButton_clicked();
    void onEntitySelChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void on_openButton_clicked();
    void on_tableView_doubleClicked(const QModelIndex& index);
    void on_delButton_clicked();
    void on_btnRemove_clicked();
    void on_btnNewPerson_clicked();
    void on_btnNewCorp_clicked();
    void on_btnNewTrust_clicked();
    void on_btnNewPartnership_clicked();
    void on_btnModify_clicked();
    // Starts a new return of the form type for the selected taxpayer. The
    // entity requirement is carried and not used.
    void onNewtaxform(int nFormType, int enumEntityRequirement);
    void onNewNR5();
    void onNewRC59();
    void onNewRC59X();
    void onNewT2Sch89();
    void onNewUHT2900();
    void onNewT106();
    void onNewT1013();
    void onNewT1044();
    void onNewT1134();
    void onNewT1135();
    void onNewT2054();
    void onNewT2200S();
    void onNewT3010();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The source index of the first selected return-file row, or invalid.
    QModelIndex selectedReturnFile() const;
    void buildNewFormMenu();
    // Around a reload of the taxpayer list: the selected taxpayer stays
    // selected while it is still listed.
    void rememberSelectedTaxpayer();
    void reselectTaxpayer();
    // After a reload, the filter box holds the filter the list was loaded
    // with.
    void showListedFilter();

    bool m_firstShow = true;
    // The id of the taxpayer selected when the list began to reload; 0 for none.
    int m_selectedBeforeReload = 0;
    Ui_ViewIntroduction* ui;
    MainWindow* m_mainWindow;
    TabWndApp* m_app;
    QSortFilterProxyModel m_returnFileProxy;
    QSortFilterProxyModel m_entityProxy;
    QMenu* m_newFormMenu = nullptr;
};
