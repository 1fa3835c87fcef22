/*
 * Paints the label as usual, then a one-pixel dotted line in the palette's Mid colour along the
 * bottom of its contents rectangle.
 */
#include "UnderlineLabel.h"

#include <QPainter>

UnderlineLabel::UnderlineLabel(QWidget* parent)
    : QLabel(parent)
{
}

void UnderlineLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
    const QRect r = contentsRect();
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
}
