#pragma once

#include "BaseDialog.h"

#include <map>

class QLabel;
class QLineEdit;
class QVBoxLayout;

// Asks for one line of text: message lines above an editor, Ok and Cancel.
class TESSARY_EXPORT dlgGeneralInput : public BaseDialog
{
    Q_OBJECT

public:
    dlgGeneralInput(const QString& title, QWidget* parent);

    // Sets message line n (1 the first); lines show in their order.
    void setMsg(int line, const QString& text);
    // Runs the dialog modally; true when it was accepted, with the editor's
    // text in text (untouched when cancelled).
    bool runAndGetInput(QString& text);

private:
    QVBoxLayout* m_lines;
    std::map<int, QLabel*> m_labels;
    QLineEdit* m_edit;
};
