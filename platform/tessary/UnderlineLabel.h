#pragma once

#include "tessary_global.h"

#include <QLabel>

// A question caption of the form pages: a label with a dotted rule along its
// bottom edge that leads the eye to the answer beside it.
class TESSARY_EXPORT UnderlineLabel : public QLabel
{
    Q_OBJECT

public:
    explicit UnderlineLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
