#pragma once

#include "tessary_global.h"

#include <QWizard>

// The frame of the program's wizards: a modal QWizard with a title. After
// adding its pages the caller runs initUI and then exec().
class TESSARY_EXPORT WizardBase : public QWizard
{
    Q_OBJECT

public:
    WizardBase(QWidget* parent, const QString& title);

    // Gives the wizard its size and binds and fills every page added so far
    // (PpgWizardPage::bindAndFill), so each shows its record from the start.
    void initUI(int width, int height);
};
