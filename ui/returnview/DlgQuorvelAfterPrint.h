#pragma once

#include <QDialog>
#include <QString>

class Ui_DlgQuorvelAfterPrint;

// Shown once the printable PDF is made: a link to the file and the address
// the e-signature (mode 0) or e-delivery (mode 1) request goes to. OK
// accepts only an address checkEmail takes as typed.
class DlgQuorvelAfterPrint : public QDialog
{
    Q_OBJECT

public:
    enum Mode { MODE_SIGNATURE = 0, MODE_DELIVERY = 1 };

    DlgQuorvelAfterPrint(int mode, const QString& link, const QString& email, QWidget* parent);
    ~DlgQuorvelAfterPrint() override;

    // The address as typed when OK was last pressed (the proposed one before).
    QString getReceiverEmail() const { return m_receiverEmail; }

public slots:
    void accept() override;

private:
    QString m_receiverEmail;
    Ui_DlgQuorvelAfterPrint* ui;
    int m_mode;
};
