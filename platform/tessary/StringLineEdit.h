#pragma once

#include "tessary_global.h"

#include <QLineEdit>

// The text editor of the form pages. The page base moves the field's text in
// and out; an edit counts once the user has changed the text (isModified).
class TESSARY_EXPORT StringLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit StringLineEdit(QWidget* parent = nullptr);
};
