/*
 * Titles the dialog when built; afterCreateUI then drops the title bar's help button.
 */
#include "BaseDialog.h"

BaseDialog::BaseDialog(const QString& title, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
}

void BaseDialog::afterCreateUI()
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}
