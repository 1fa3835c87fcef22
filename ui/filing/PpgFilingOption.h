#pragma once

#include "PpgWizardPage.h"

class CWSBaseData;
class Ui_PpgFilingOption;

// The filing wizard's option page: the EFiler number and password of the
// preferences, or a web access code typed for this one filing. Its record
// is a DataFilingOption; the page reads its widgets itself when it is left.
class PpgFilingOption : public PpgWizardPage
{
    Q_OBJECT

public:
    PpgFilingOption(CWSBaseData* data, QWidget* parent);
    ~PpgFilingOption() override;

    // Stores the choice (and the code as typed) in the record; refuses, with
    // a message, no choice and a code of nothing but blanks.
    bool validatePage() override;

private:
    Ui_PpgFilingOption* ui;
};
