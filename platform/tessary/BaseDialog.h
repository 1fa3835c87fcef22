#pragma once

#include "tessary_global.h"

#include <QDialog>

// Base of the program's dialogs: a QDialog with a title. A dialog builds its
// layout in its constructor and ends with afterCreateUI.
class TESSARY_EXPORT BaseDialog : public QDialog
{
    Q_OBJECT

public:
    BaseDialog(const QString& title, QWidget* parent);

    // The finishing touch once the layout stands: the title bar shows no
    // context-help button, as no dialog of the program has help.
    virtual void afterCreateUI();
};
