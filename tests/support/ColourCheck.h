#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QAbstractButton;
class QFontMetrics;
class QImage;

namespace testsupport {

// The least contrast of text that reads clearly against its ground.
constexpr double LEAST_TEXT_CONTRAST = 4.5;
// The least contrast of two grounds told apart at a glance (the default
// palette's computed and typed boxes are 1.15:1 apart).
constexpr double LEAST_GROUND_CONTRAST = 1.1;
// The least contrast of a mark (a chosen radio button's dot, a ticked check
// box's tick) against an empty one's middle: the non-text contrast of the
// web's accessibility guidelines.
constexpr double LEAST_MARK_CONTRAST = 3.0;
// The most contrast of an empty radio button's or check box's middle against
// the ground it stands on, for it to look empty.
constexpr double MOST_EMPTY_CONTRAST = 1.5;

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

// The middle of a radio button's or check box's indicator, in the button's
// coordinates: its inner half, clear of its rim, where a chosen or ticked
// one shows its mark.
QRect indicatorMiddle(const QAbstractButton* button);

// What is wrong with how a radio button or check box shows its state on the
// ground it stands on, read from a drawing with the button empty and one
// with it marked, its indicator's middle at the area in both: the empty
// middle stands more than MOST_EMPTY_CONTRAST apart from the ground, or the
// mark less than LEAST_MARK_CONTRAST apart from the empty middle. Empty when
// nothing is.
QString choiceStateProblem(const QImage& empty, const QImage& marked, const QRect& middle, const QColor& ground);

} // namespace testsupport
