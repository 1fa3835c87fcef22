#pragma once

#include <QDialog>

class Ui_PreferenceDlg;

// Edits the preferences kept in the database: folders, the tax preparer's
// business and EFILE data, the default T1013 representative and the Quorvel
// account. Filled from the configuration when built; Apply Changes copies
// every field back, saves the preferences and closes; Cancel changes nothing.
class PreferenceDlg : public QDialog
{
    Q_OBJECT

public:
    explicit PreferenceDlg(QWidget* parent);
    ~PreferenceDlg() override;

private slots:
    void on_btnBrowseRetFilesFolder_clicked();
    void on_btnBrowsePdfFilesFolder_clicked();
    void on_btnApply_clicked();
    void on_btnCancel_clicked();

private:
    Ui_PreferenceDlg* ui;
};
