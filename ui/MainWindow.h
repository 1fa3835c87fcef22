#pragma once

#include <QMainWindow>
#include <QPointer>

class Form_Return;
class IndividualTaxData;
class QFileInfo;
class QLabel;
class QSessionManager;
class TabWndApp;
class Ui_MainWindow;
class ViewIntroduction;

// The program's one main window: menus, toolbar, status bar and a stack
// whose pages are the welcome view and one view per open return (two at
// most). Every return command acts on the return view in front.
//
// The filing commands (File Online, Print, e-signature) reach the view in
// front through currentView(); their own code lives with the filing.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // At most this many returns are open at a time.
    static constexpr int MAX_OPEN_RETURNS = 2;
    static constexpr const char* RELEASE_DATE = "2025-03-27";

    // The one main window, created on the first call with the application
    // object and the parent; later calls return the same window.
    static MainWindow* instance(QWidget* parent = nullptr);
    ~MainWindow() override;

    // True while another return may be opened; otherwise says so.
    bool canOpenMore();
    // Shows a loaded return in a new view (file null: untitled); the view
    // takes the return. Always 0.
    int openReturnView(const QFileInfo* fileInfo, IndividualTaxData* data);
    // Loads a return file, records it and shows it.
    void openReturnFile(const QString& path);
    // The one message for a return file that did not open: the file and what
    // is wrong with it (loadReturn's reason).
    static void tellNotOpened(const QString& path, const QString& reason);
    // The title and the states of the return commands, after the page in
    // front.
    void updateTitle();

    // The return view in front, or null.
    Form_Return* currentView() const;
    ViewIntroduction* welcomeView() const { return m_welcome; }
    int openCount() const { return m_openCount; }
    // Closes every open view without a question (a test's clean slate).
    void discardAllViews();
    // The session is ending (the desktop logs out or shuts down): with
    // interaction allowed, as Quit does; otherwise the edits still in the
    // editors are taken into their returns and nothing is asked. False
    // when the session's end should be cancelled (a save that was due
    // failed).
    bool commitSession(bool interactionAllowed);

public slots:
    void actionOpenReturn();
    void actionSaveReturn();
    void actionCloseReturn();
    void on_actionPreference_triggered();
    void actionQuit();
    void actionShowWelcome();
    void actionShowReturn();
    void on_actionSend_Return_File_to_Brantock_triggered();
    void on_actionGenerate_Print_pdf_Files_triggered();
    void on_actionLarge_triggered();
    void on_actionMedium_triggered();
    void on_actionSmall_triggered();
    void on_actionMaximize_View_triggered();
    void on_actionFilingForm();
    void on_actionGetWAC();
    void on_actionGetDAC();
    void on_actionValidate_Return_triggered();
    void on_actionAbout_Brantock_triggered();
    void actionGeneratePrintFiles();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Every showing of the window looks for a newer release, once the
    // window has been painted.
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    // Unsaved work is not dropped: see mayEnd.
    void closeEvent(QCloseEvent* event) override;

private slots:
    // The session manager's request to save before the session ends.
    void onCommitDataRequest(QSessionManager& manager);

private:
    MainWindow(TabWndApp* app, QWidget* parent);

    void setupActions();
    void applyFontSize(int points);
    // A return whose client the program cannot tell from its main form
    // takes the taxpayer selected in the welcome list, once the person
    // agrees; false (said why, or answered No) when it is not to be opened.
    bool takeSelectedTaxpayer(const QString& path, IndividualTaxData& doc);
    // The return view in front, for a command that reads, saves or ends
    // its return: the edit still in its focused editor is taken first.
    // Null when no return is in front.
    Form_Return* viewForCommand();
    // Brings a view (a return's or the welcome view) to the front; the
    // return leaving the front keeps what was typed in it.
    void bringToFront(QWidget* view);
    // "File saved" stays only while the return in front is the one saved
    // and is unchanged since.
    void updateSavedStatus();
    // Removes and deletes the view; the page after it (else before) comes
    // to the front.
    void removeView(Form_Return* view);
    // The one way out, taken by Quit, the window's close and the session's
    // end: takes the edit still in every view's editors (from the editors
    // themselves, whatever focus events they had or missed), then each view
    // with unsaved changes goes through its closeReturn (its question; No
    // discards). False, with that view in front, when a save failed.
    bool mayEnd();
    // The edits still in every view's editors, into their returns.
    void takePendingEdits();
    QString webPage(const char* path) const;

    TabWndApp* m_app;
    Ui_MainWindow* ui;
    int m_fontSize = 12;
    ViewIntroduction* m_welcome;
    int m_openCount = 0;
    QLabel* m_status1;
    QLabel* m_status2;
    QLabel* m_status3;
    QAction* m_generatePrintFiles = nullptr;
    // Shown and not yet painted since: the new-version check waits.
    bool m_versionCheckDue = false;
    // The return that "File saved" speaks of.
    QPointer<Form_Return> m_savedView;
    // What the session's commit request decided, for the window close that
    // Qt's own session handling sends right after it.
    bool m_sessionMayEnd = true;
};
