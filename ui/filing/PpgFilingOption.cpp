/*
 * Shows the filing wizard's credential choice and writes it into the page's DataFilingOption
 * record when the page is left. The constructor enables the web-access-code radio button and its
 * field only when the record allows codes, and the EFile button only when an EFiler ID is saved.
 * validatePage reads the radio buttons, stores the choice and the code, or refuses with a message.
 */
#include "PpgFilingOption.h"

#include "DataFilingOption.h"
#include "Messages.h"
#include "ui_PpgFilingOption.h"

#include <QDebug>

PpgFilingOption::PpgFilingOption(CWSBaseData* data, QWidget* parent)
    : PpgWizardPage(data, nullptr, parent)
    , ui(new Ui_PpgFilingOption)
{
    ui->setupUi(this);
    // The page's record is taken to be a DataFilingOption, as the filing wizard builds it.
    const auto* option = static_cast<DataFilingOption*>(data);
    const bool wacAllowed = option->wacAllowed != 0;
    ui->radioButtonByWAC->setEnabled(wacAllowed);
    ui->lineEditWAC->setEnabled(wacAllowed);
    // Nothing saved to file with: that route is not offered.
    ui->radioButtonByEFile->setEnabled(option->efilerSaved);
}

PpgFilingOption::~PpgFilingOption()
{
    delete ui;
}

bool PpgFilingOption::validatePage()
{
    auto* data = static_cast<DataFilingOption*>(getRecord());
    const bool byEFile = ui->radioButtonByEFile->isChecked();
    const bool byWac = ui->radioButtonByWAC->isChecked();
    // EFile is the default; only the code branch clears it, so a refused page still leaves it
    // true.
    data->fld_bEFile = true;
    if (byWac) {
        data->fld_bEFile = false;
        const QString code = ui->lineEditWAC->text();
        // The blank check trims, but the stored code does not: "  1234567 " passes and is kept
        // with its blanks.
        if (code.trimmed().isEmpty()) {
            showInfoMessage(tr("Please enter web access code, it is 7-10 digits code."));
            return false;
        }
        // Kept as typed: the agency compares the code itself.
        data->fld_wac = code;
        // The code is a credential: the line only says that one is used.
        qInfo() << "use wac";
        return true;
    }
    if (byEFile)
        return true;
    // With no button chosen, the message depends on whether the EFiler route could have been
    // chosen at all.
    if (!data->efilerSaved) {
        showInfoMessage(tr("No EFiler ID is saved in the preferences: choose Option 2 and enter a web access code, "
                           "or set your EFiler ID and password with Preference first."));
        return false;
    }
    showInfoMessage(tr("Please choose option of using EFile or WAC."));
    return false;
}
