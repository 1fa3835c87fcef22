#pragma once

#include "tessary_global.h"

#include <QCheckBox>

// The check box of the form pages, bound to a CBoolField.
class TESSARY_EXPORT StyledCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit StyledCheckBox(QWidget* parent = nullptr);
};
