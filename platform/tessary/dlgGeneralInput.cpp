/*
 * A modal dialog that asks for one line of text. setMsg makes message labels on demand and keeps
 * them, in order of line number, in their own layout above the line editor. runAndGetInput runs
 * the dialog and copies the editor's text out only on Ok.
 */
#include "dlgGeneralInput.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

dlgGeneralInput::dlgGeneralInput(const QString& title, QWidget* parent)
    : BaseDialog(title, parent)
{
    setObjectName(QStringLiteral("dlgGeneralInput"));
    auto* layout = new QVBoxLayout(this);
    // Message labels go into this inner layout, so they stay above the editor whenever they are
    // added.
    m_lines = new QVBoxLayout;
    layout->addLayout(m_lines);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("edtInput"));
    layout->addWidget(m_edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(400, sizeHint().height());
    afterCreateUI();
}

void dlgGeneralInput::setMsg(int line, const QString& text)
{
    auto it = m_labels.find(line);
    // A line that is set again keeps its label and only gets the new text.
    if (it == m_labels.end()) {
        auto* label = new QLabel(this);
        label->setWordWrap(true);
        // PlainText keeps a message from being read as rich text markup.
        label->setTextFormat(Qt::PlainText);
        label->setObjectName(QStringLiteral("lblMsg%1").arg(line));
        it = m_labels.emplace(line, label).first;
        // Lines show in their numbers' order, whatever order they came in.
        m_lines->insertWidget(int(std::distance(m_labels.begin(), it)), label);
    }
    it->second->setText(text);
}

bool dlgGeneralInput::runAndGetInput(QString& text)
{
    m_edit->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    text = m_edit->text();
    return true;
}
