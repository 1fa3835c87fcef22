/*
 * Builds the form pages' line editor, which behaves as a plain QLineEdit.
 */
#include "StringLineEdit.h"

StringLineEdit::StringLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}
