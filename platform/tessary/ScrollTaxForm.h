#pragma once

#include "tessary_global.h"

#include <QColor>
#include <QScrollArea>

// The scrolling frame in which the return view shows one form page as a tab.
// The page becomes the frame's content; the frame's background is the
// configured page colour (a text such as "#d0f1ff"; one that names no colour
// leaves the default), and the page's captions take a colour that reads
// clearly on it. On a light page under a dark desktop, everything on the
// page takes the style's light colours, so that its boxes and indicators look
// as on a light desktop. The frame and the page are drawn by Qt's Fusion
// style, which draws with those colours whatever the desktop's style paints
// from; the window around the page keeps the desktop's style and colours.
class TESSARY_EXPORT ScrollTaxForm : public QScrollArea
{
    Q_OBJECT

public:
    ScrollTaxForm(const QString& bkColor, QWidget* parent, QWidget* content);

    // The page inside the frame.
    QWidget* getCtntWgt() const { return widget(); }

protected:
    bool event(QEvent* event) override;

private:
    void showPageColour();

    QColor m_pageColour;
};
