#pragma once

#include "BaseTaxPage.h"

// A page of the two SERS corporation forms (the T2 Schedule 89 and the
// T2054). Every data widget of these pages carries the name of the field it
// shows, so a page binds by walking the form's field list: each field with a
// widget of its name on the page is bound by the widget's class, in field
// order, which is the order the pages create their widgets.
class CSersCorpPage : public BaseTaxPage
{
    Q_OBJECT

public:
    CSersCorpPage(int pageNo, CTaxData_Form* form, QWidget* parent);
    CSersCorpPage(const char* name, CTaxData_Form* form, QWidget* parent);
    ~CSersCorpPage() override;

protected:
    // Binds the page's widgets to the form's fields of their names: a text
    // editor as text, an amount editor as an amount (a disabled one, a
    // computed amount, as a display amount), a date editor as a date,
    // a button group as an answer group, a list as the province list. A
    // disabled amount editor named "<field>_1" shows that field a second
    // time and is bound right after it, as a display amount.
    void bindFieldsByName(CTaxData_Form& form);
};
