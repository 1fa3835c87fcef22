#pragma once

#include "CString.h"
#include "FilingVarmap.h"

#include <QHash>
#include <QWidget>

#include <list>

class ActionShowReturn;
class BaseTaxPage;
class CJsonObject;
class CField;
class CTaxData_Form;
class IndividualTaxData;
class QFileInfo;
class QItemSelection;
class QMenu;
class Ui_Form_Return;

// The view of one open return, a page of the main window's stack: the form
// tree on the left, the pages of the selected form as tabs on the right.
// It owns the return and a snapshot of it as loaded or last written, which
// tells whether there are unsaved changes. Every edit on a page
// recalculates the whole return and refreshes the pages on screen.
//
// The filing and printing commands of the view live in files of their own.
class Form_Return : public QWidget
{
    Q_OBJECT

public:
    // Custom events the view answers (sent by pages or from outside).
    enum EventType {
        EVENT_T1013_REPRESENTATIVE = 1013, // the preferences' representative into the T1013
        EVENT_RC59_REPRESENTATIVE = 5901, // ... into the RC59 or RC59X
        EVENT_T183_1 = 1831, // sent by the T183 page; nothing to do
        EVENT_T183_2 = 1832,
    };
    // Kinds of the form tree's context menus.
    enum MenuKind { MENU_ROOT = 10, MENU_FORM = 11 };

    // The view takes the return. fileInfo null: an untitled return.
    // mainWindow is the parent of the view's Windows-menu action.
    Form_Return(const QFileInfo* fileInfo, IndividualTaxData* data, QObject* mainWindow, QWidget* parent, int number);
    // Nothing is saved.
    ~Form_Return() override;

    // "folder/name", or "Untitled (unsaved)".
    QString getTitleText() const;
    bool hasFile() const { return !m_folder.isEmpty() && !m_fileName.isEmpty(); }
    // The file, or none (untitled); the Windows-menu entry shows the title.
    void setFileInfo(const QFileInfo* fileInfo);
    QString getFullPath() const;

    // Shows the form's pages as tabs; the number of pages, -1 for a form
    // without pages (one panel then says so), 0 for none.
    int showForm(CTaxData_Form* form);
    // Removes every tab; the pages are deleted later and reach no form any more.
    void clearPages();
    // Rebuilds the shown pages in that font size, when it differs.
    void setFontSize(int points);
    int getFontSize() const { return m_fontSize; }
    // Takes the edit still in a page's editor (typed, not yet left, or
    // still composed by an input method) into its form and recalculates, so
    // that a command that reads, saves or ends the return, or shows other
    // pages, sees what the user typed.
    void takePendingEdit();
    void fillContextMenu(int kind, QMenu* menu);
    // A T106 slip or T1134 supplement at the end of the return.
    void addTaxForm();
    // The selected sub-form leaves the return.
    void removeTaxForm();
    // Whether online filing is open for the main form type; says so when not.
    bool isFilingEnabled(int mainFormType);
    // Testing-mode developer export of every form.
    static void generatePrintFiles();
    // Collapses (false) or restores (true) the form tree.
    bool toggleTreePane();

    // Writes the return to its file whole, or leaves the old file as it
    // was. Returns what the return's Serialize gave (the file version when
    // written), or 0 when the file could not be written; says so then.
    int writeFile(QString& path);
    // An untitled return is named first (in the RetPath folder). True when
    // the file was written.
    bool save(CString& path);
    // Saves an untitled return, or asks about unsaved changes; false (the
    // view stays open) when a save that was due failed. The view keeps its
    // pages either way: removing it is the caller's part.
    bool closeReturn(QString& path);
    // Validates the return and shows the messages; their number.
    int validate(bool showOkMessage);

    // Where File Online stops before the request is sent. The service's
    // answer is never one of them: it is shown in the result dialog.
    enum FileOnlineResult {
        FILING_NOT_ENABLED = 110,
        FILING_VALIDATION_ERRORS = 118,
        // The request could not be built, the payment question or the terms
        // were declined.
        FILING_CONTENT_ERROR = 111,
        // The only route left is the EFiler one, and no EFiler ID is saved.
        FILING_NO_EFILER_ID = 112,
        FILING_SCHEMA_NOT_LOADED = -78,
        FILING_SCHEMA_INVALID = -79,
    };
    // File Online for the return: checks, builds and sends its request after
    // the user's choices (Form_Return_fileOnline.cpp). 0 once the wizard was
    // accepted, whatever the service said, or when it was cancelled.
    int fileOnline();

    // What printReturnLocal gives back. Every result but LOCAL_PDF_DONE
    // leaves the printable file to the print service.
    enum LocalPdfResult {
        LOCAL_PDF_DONE = 0,
        LOCAL_PDF_NO_VM = 110, // the Java VM or its renderer could not be loaded; nothing said
        LOCAL_PDF_NOT_SAVED = 107, // the return has no file yet, or it could not be written
        LOCAL_PDF_NOT_FOUND = 107, // the renderer reported no file that exists
        LOCAL_PDF_RENDER_FAILED = 99, // the renderer's own failure, told with its code
    };
    // Testing mode's printable file: writes the return to its file and has
    // the Java renderer make the PDF, then shows a link to it
    // (Form_Return_printReturnLocal.cpp).
    int printReturnLocal();

    IndividualTaxData* getReturn() const { return m_data; }
    // True when the return differs from the snapshot.
    bool hasChanges() const;
    CTaxData_Form* getCurrentForm() const { return m_currentForm; }
    const std::list<BaseTaxPage*>& getPages() const { return m_pages; }
    ActionShowReturn* getAction() const { return m_action; }
    int getNumber() const { return m_number; }

    // ---- Filing (ui/returnview/Form_ReturnFiling.cpp)

    // Files the return's e-file XML through the form-filing service (FRRMS)
    // and composes the texts of the result dialog. 0 accepted, 190 refused by
    // the service, else the submission's failure code.
    int fileFrrms(FilingVarmap& vars, const CString& xml, CString& overview, CString& details, CString& bottom,
                  CString& link);
    // Files a Schedule 89 or T2054 request body through the elections
    // service (SERS). 0 after a filing the service answered, accepted or
    // not (the texts tell which); else the submission's failure code.
    int fileSers(int mode, FilingVarmap& vars, CString& body, CString& overview, CString& details, CString& bottom,
                 CString& link);
    // Files an RC59 or RC59X through the RC59 service. 0 accepted, else the
    // submission's code.
    int fileRc59(bool isRc59X, FilingVarmap& vars, CString& xml, CString& overview, CString& details, CString& bottom,
                 CString& link);
    // Files a T1013 through the TRIS service. 0 confirmed, 190 not confirmed,
    // else the submission's code.
    int fileT1013(FilingVarmap& vars, CString& body, CString& overview, CString& details, CString& bottom,
                  CString& link);
    // Reports a filing to the Quorvel service when the preferences ask for it.
    // 0 (also when not asked), -1 without the service login (told), -100 when
    // the request failed, -99 for a reply longer than 200 characters.
    int sendFilingReport(int formType, CJsonObject& details, bool success, const QString& confirmation,
                         const QString& message);

    // ---- Documents

    // Generate Form Print (Form_Return_printForm.cpp): the print service
    // renders the return, the PDF goes beside the return file (its path +
    // ".pdf"), then the after-print dialog offers the e-signature request.
    // In testing mode the local print (printReturnLocal) is tried first.
    // The argument is not read.
    void printForm(int unused);
    // Asks, then sends the PDF to the Quorvel service for the taxpayer's
    // e-signature (Form_Return_requestESignature.cpp); says what came back.
    void requestESignature(int formType, bool isT1013, const QString& receiverEmail, const QString& govId,
                           const QString& name, const QString& pdfPath);

signals:
    // An edit or a change of the return's forms was recalculated: the return
    // may no longer be what its file holds.
    void returnChanged();

public slots:
    void onFolderViewSelChange(const QItemSelection& selected, const QItemSelection& deselected);
    void onSignalCalc(CTaxData_Form* pData, CField* pField);
    void on_actionAddTaxForm();
    void on_actionRemoveTaxForm();

protected:
    bool event(QEvent* event) override;
    // Follows what an input method composes in the pages' editors.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Both printing roads need the return's file: tells the user to save.
    void askToSaveFirst();
    // Every shown page from its form.
    void refreshPages();
    // What an input method still composes in an editor (typed, shown, not
    // yet in the editor's text) goes into the editor's text, as when the
    // input method commits it. Leaving an editor by a popup menu or the
    // menu bar does not have the input method commit.
    void commitComposition();
    void fillRepresentative(int eventType);
    void showNoPagesPanel(const CTaxData_Form* form);
    void setDescription(const CTaxData_Form* form);

    QString m_name;
    Ui_Form_Return* ui;
    CTaxData_Form* m_currentForm = nullptr;
    int m_fontSize = 12;
    int m_number;
    ActionShowReturn* m_action;
    IndividualTaxData* m_data;
    IndividualTaxData* m_snapshot;
    std::list<BaseTaxPage*> m_pages;
    // The shown pages' editors holding an input method's composition, with
    // it (cleared with the pages).
    QHash<QWidget*, QString> m_composing;
    CString m_folder;
    CString m_fileName;
};
