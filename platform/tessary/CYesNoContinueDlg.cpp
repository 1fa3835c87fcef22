/*
 * Shows a modal Yes/No warning box; Enter and Escape both answer No, so only an explicit Yes
 * confirms.
 */
#include "CYesNoContinueDlg.h"

#include <QMessageBox>

bool CYesNoContinueDlg::warnYesNoMsg(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
