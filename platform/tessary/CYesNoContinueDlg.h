#pragma once

#include "tessary_global.h"

class QString;
class QWidget;

// A warning that asks Yes or No before something is done.
class TESSARY_EXPORT CYesNoContinueDlg
{
public:
    // Runs the box modally over the parent; true only when Yes was chosen
    // (No, Escape or closing the box give false).
    static bool warnYesNoMsg(QWidget* parent, const QString& title, const QString& text);
};
