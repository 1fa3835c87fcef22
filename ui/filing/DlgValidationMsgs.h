#pragma once

#include "BaseDialog.h"
#include "ValidationRecord.h"

class Ui_DlgValidationMsgs;

// Shows the messages of a validation, one tab per page of records: the
// records grouped in sections by kind, each form's messages numbered under
// a heading that names the form.
class DlgValidationMsgs : public BaseDialog
{
    Q_OBJECT

public:
    explicit DlgValidationMsgs(QWidget* parent);
    ~DlgValidationMsgs() override;

    // Removes every tab, then addPage.
    void setPage(const QString& title, const ValidationRecords& records);
    // Adds one tab with that title listing the records.
    void addPage(const QString& title, const ValidationRecords& records);

private:
    Ui_DlgValidationMsgs* ui;
};
