#pragma once

// Binding of the supplement's pages, one kind of the field record
// (T1134SupplementFieldList.h) at a time: T1134S_BIND(kind, name) binds the
// page's widget `ui->name` to the form's field `form->name` as the kind asks.
// Used inside a page's AssociateFormData, where `ui` is the layout record and
// `form` the supplement; with the list's group macros it binds a whole part
// in field order, for example T1134S_ROWS(T1134S_DIRECT_ROW, T1134S_BIND).

#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"

#define T1134S_BIND(kind, name) T1134S_BIND_##kind(name)

#define T1134S_BIND_question(name) bindRadio(ui->name, form->name);
#define T1134S_BIND_choice(name) bindRadio(ui->name, form->name);
#define T1134S_BIND_country(name) bindCombo(ui->name, form->name, &CT1ComboBox::LoadCountries);
#define T1134S_BIND_currency(name) bindCombo(ui->name, form->name, &CT1ComboBox::LoadCurrency);
// An amount the layout disables is computed (a source's total revenue).
#define T1134S_BIND_amount(name)                                                                                       \
    if (ui->name->isEnabled())                                                                                         \
        bindFloat(ui->name, form->name);                                                                               \
    else                                                                                                               \
        bindFloatDisplay(ui->name, form->name);
// The computed totals are shown, never typed into.
#define T1134S_BIND_total(name) bindFloatDisplay(ui->name, form->name);
// Percentages keep four decimals; the editor gets them before it is bound.
#define T1134S_BIND_percent(name)                                                                                      \
    ui->name->setDecimals(4);                                                                                          \
    bindFloat(ui->name, form->name);
#define T1134S_BIND_check(name) bindBool(ui->name, form->name);
#define T1134S_BIND_period(name) bindDate(ui->name, form->name);
#define T1134S_BIND_date(name) bindDate(ui->name, form->name);
#define T1134S_BIND_text4(name) bindString(ui->name, form->name);
#define T1134S_BIND_text6(name) bindString(ui->name, form->name);
#define T1134S_BIND_text9(name) bindString(ui->name, form->name);
#define T1134S_BIND_text10(name) bindString(ui->name, form->name);
#define T1134S_BIND_text20(name) bindString(ui->name, form->name);
#define T1134S_BIND_text30(name) bindString(ui->name, form->name);
#define T1134S_BIND_text80(name) bindString(ui->name, form->name);
#define T1134S_BIND_text100(name) bindString(ui->name, form->name);
#define T1134S_BIND_text125(name) bindString(ui->name, form->name);
#define T1134S_BIND_text175(name) bindString(ui->name, form->name);
// The one multi-line text of the form.
#define T1134S_BIND_text8192(name) bindMultiLine(ui->name, form->name);
