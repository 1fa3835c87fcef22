#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QFontMetrics;
class QImage;

namespace testsupport {

// The least contrast of text that reads clearly against its ground.
constexpr double LEAST_TEXT_CONTRAST = 4.5;
// The least contrast of two grounds told apart at a glance (the default
// palette's computed and typed boxes are 1.15:1 apart).
constexpr double LEAST_GROUND_CONTRAST = 1.1;

// From 1:1 (the same luminance) to 21:1 (black on white), as the contrast
// ratio of the web's accessibility guidelines reckons it.
double contrast(const QColor& one, const QColor& other);

// The colours of an area of a drawing: the text is the colour that stands
// out most from the colour most of the area shows (a glyph's fullest pixel;
// a smoothed edge only stands out less); the ground is that colour, or of a
// ground of several colours (a gradient's bands) the one nearest the text.
struct ShownColours
{
    QColor text;
    QColor ground;

    double ratio() const { return contrast(text, ground); }
    // "#ffffff on #3d3d3d, 10.9:1"
    QString describe() const;
};
ShownColours shownColours(const QImage& drawing, const QRect& area);

// Where a line of text the metrics measure is drawn centred in the rect:
// the area its ink covers, to read its colours from, clear of the borders
// around it.
QRect centredTextArea(const QRect& within, const QFontMetrics& metrics, const QString& text);

} // namespace testsupport
