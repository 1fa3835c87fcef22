#include "DoubleLineEdit.h"

int DoubleLineEdit::s_defDecimals = 2;
