#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_T183Trust_tab1;

// The one page of the T183 trust form: the trust, the amounts of its T3
// return, the electronic filer and the authorisation, the review contacts,
// the document control number (DCN) and the e-signature.
//
// Three buttons make the six characters of the DCN after its year prefix
// from the first three characters of the trust's name (N):
//   Auto DCN(1): N, then the characters at indexes 8, 9 and 6 of GetCurTime
//   Auto DCN(2): those three time characters, then N
//   Auto DCN(3): N right-aligned in three places, then the e-signature
//                field's set count (CDateTimeField::m_nSetCount) in at
//                least three digits
// The result is upper-cased and stored as made; Validate reports a length
// other than six. The two e-signature buttons ask the page's host (the
// return view) to act, by events EVENTID_T183_REQ_ESIGN and
// EVENTID_T183_GET_ESIGN.
class TaxForm_T183Trust_tab1 : public BaseTaxPage
{
    Q_OBJECT

public:
    enum { EVENTID_T183_REQ_ESIGN = 1831, EVENTID_T183_GET_ESIGN = 1832 };

    TaxForm_T183Trust_tab1(int pageNo, CTaxData_Form* form, QWidget* parent);
    // The same page known by a text; its e-signature buttons are not connected.
    TaxForm_T183Trust_tab1(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T183Trust_tab1() override;

protected:
    void AssociateFormData() override;

private slots:
    void on_btnT183_GEN_DOC_NUM_clicked();
    void on_btnT183_GEN_DOC_NUM2_clicked();
    void on_btnT183_GEN_DOC_NUM3_clicked();
    void OnClickedReqESign();
    void OnClickedGetESignTime();

private:
    // Stores the made DCN characters, upper-cased, and shows them.
    void setControlNumber(const CString& made);
    void sendToHost(int eventType);

    Ui_TaxForm_T183Trust_tab1* ui;
};
