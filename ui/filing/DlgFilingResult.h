#pragma once

#include <QDialog>

class Ui_DlgFilingResult;

// Shows the outcome of one online filing: an overview, the details, a bottom
// line and a link to the filing log (or to a help page on the web).
class DlgFilingResult : public QDialog
{
    Q_OBJECT

public:
    DlgFilingResult(const QString& title, QWidget* parent);
    ~DlgFilingResult() override;

    // filePath is a local file, linked as its file URL, or an "https://"
    // address, linked as it is; empty shows no link.
    void setTexts(const QString& overview, const QString& details, const QString& bottom, const QString& filePath);

private:
    Ui_DlgFilingResult* ui;
};
