#pragma once

#include <QDialog>

class QAbstractButton;
class Ui_DlgFilingTerm;

// The terms a user accepts before a T1013 is filed: the terms text, an
// optional link and an agreement box. Only Ok with the box checked accepts.
class DlgFilingTerm : public QDialog
{
    Q_OBJECT

public:
    DlgFilingTerm(int kind, QWidget* parent);
    ~DlgFilingTerm() override;

    void setup(const QString& caption, const QString& url, const QString& title, const char* termsFile);

private slots:
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    // Kept as given; the dialog does not read it.
    int m_kind;
    Ui_DlgFilingTerm* ui;
};
