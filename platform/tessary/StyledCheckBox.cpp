/*
 * Builds the form pages' check box, which behaves as a plain QCheckBox.
 */
#include "StyledCheckBox.h"

StyledCheckBox::StyledCheckBox(QWidget* parent)
    : QCheckBox(parent)
{
}
