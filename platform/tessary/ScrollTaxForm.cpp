#include "ScrollTaxForm.h"

ScrollTaxForm::ScrollTaxForm(const QString& bkColor, QWidget* parent, QWidget* content)
    : QScrollArea(parent)
{
    const QColor colour(bkColor);
    if (colour.isValid()) {
        QPalette pal = viewport()->palette();
        pal.setColor(QPalette::Window, colour);
        viewport()->setPalette(pal);
        viewport()->setAutoFillBackground(true);
    }
    // The page keeps its designed size and scrolls when the tab is smaller;
    // a larger tab stretches it.
    setWidgetResizable(true);
    setWidget(content);
}
