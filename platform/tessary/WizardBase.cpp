/*
 * Sets up a titled modal wizard; initUI sizes it and has each PpgWizardPage among its pages bind
 * and fill itself.
 */
#include "WizardBase.h"

#include "PpgWizardPage.h"

WizardBase::WizardBase(QWidget* parent, const QString& title)
    : QWizard(parent)
{
    setWindowTitle(title);
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void WizardBase::initUI(int width, int height)
{
    resize(width, height);
    for (int id : pageIds()) {
        // Pages of any other type are skipped.
        if (auto* ppg = qobject_cast<PpgWizardPage*>(page(id)))
            ppg->bindAndFill();
    }
}
