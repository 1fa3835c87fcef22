#include "ColourCheck.h"

#include <QFontMetrics>
#include <QImage>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace testsupport {

namespace {

// Colours less apart than this are taken for one ground (the bands of a
// gradient, such as a tab's or a button's).
constexpr double SAME_GROUND = 1.25;
// A colour near the ground's and shown at least this part as often is part
// of the ground (one band of a gradient against another), not a smoothed
// edge of the text.
constexpr int GROUND_SHARE = 4;

// The relative luminance of a colour.
double luminance(const QColor& colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

} // namespace

double contrast(const QColor& one, const QColor& other)
{
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QString ShownColours::describe() const
{
    return QStringLiteral("%1 on %2, %3:1").arg(text.name(), ground.name()).arg(ratio(), 0, 'f', 2);
}

ShownColours shownColours(const QImage& drawing, const QRect& area)
{
    const QImage image = drawing.convertToFormat(QImage::Format_RGB32);
    const QRect inside = area & image.rect();
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    ShownColours shown;
    if (counts.empty())
        return shown;
    struct Shade
    {
        QColor colour;
        int count;
        double luminance;
    };
    std::vector<Shade> shades;
    for (const auto& entry : counts)
        shades.push_back({QColor(entry.first), entry.second, luminance(QColor(entry.first))});
    const auto ratio = [](const Shade& one, const Shade& other) {
        return (std::max(one.luminance, other.luminance) + 0.05) / (std::min(one.luminance, other.luminance) + 0.05);
    };
    // The ground: the most shown colour among those about as light as the
    // most pixels are (a gradient's bands together outweigh the glyphs'
    // fullest colour).
    const Shade* heaviest = &shades.front();
    int heaviestWeight = 0;
    for (const Shade& shade : shades) {
        int weight = 0;
        for (const Shade& other : shades) {
            if (ratio(shade, other) < SAME_GROUND)
                weight += other.count;
        }
        if (weight > heaviestWeight) {
            heaviestWeight = weight;
            heaviest = &shade;
        }
    }
    const Shade* ground = heaviest;
    for (const Shade& shade : shades) {
        if (ratio(shade, *heaviest) < SAME_GROUND && shade.count > ground->count)
            ground = &shade;
    }
    const Shade* text = ground;
    for (const Shade& shade : shades) {
        if (ratio(shade, *ground) > ratio(*text, *ground))
            text = &shade;
    }
    // A ground of several colours reads as well as its colour nearest the
    // text; a smoothed glyph edge near the ground's colour is too rare to
    // count.
    const Shade* nearest = ground;
    for (const Shade& shade : shades) {
        if (&shade != text && ratio(shade, *ground) < SAME_GROUND && shade.count * GROUND_SHARE >= ground->count &&
            ratio(shade, *text) < ratio(*nearest, *text))
            nearest = &shade;
    }
    shown.text = text->colour;
    shown.ground = nearest->colour;
    return shown;
}

QRect centredTextArea(const QRect& within, const QFontMetrics& metrics, const QString& text)
{
    // The ink of the text, which the styles centre closely enough.
    QRect area(QPoint(), metrics.tightBoundingRect(text).size());
    area.moveCenter(within.center());
    return area & within;
}

QRect indicatorMiddle(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle::SubElement element = qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonIndicator
                                                                                 : QStyle::SE_CheckBoxIndicator;
    const QRect indicator = button->style()->subElementRect(element, &option, button);
    return indicator.adjusted(indicator.width() / 4, indicator.height() / 4, -indicator.width() / 4,
                              -indicator.height() / 4);
}

QString choiceStateProblem(const QImage& empty, const QImage& marked, const QRect& middle, const QColor& ground)
{
    const QColor emptyMiddle = shownColours(empty, middle).ground;
    if (contrast(emptyMiddle, ground) > MOST_EMPTY_CONTRAST)
        return QStringLiteral("empty, its middle is %1 on %2, %3:1")
            .arg(emptyMiddle.name(), ground.name())
            .arg(contrast(emptyMiddle, ground), 0, 'f', 2);
    // The mark: the colour of the marked middle that stands out most from
    // the empty one's.
    const QImage image = marked.convertToFormat(QImage::Format_RGB32);
    const QRect inside = middle & image.rect();
    QColor mark = emptyMiddle;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel(image.pixel(x, y));
            if (contrast(pixel, emptyMiddle) > contrast(mark, emptyMiddle))
                mark = pixel;
        }
    }
    if (contrast(mark, emptyMiddle) < LEAST_MARK_CONTRAST)
        return QStringLiteral("marked in %1 on an empty middle's %2, %3:1")
            .arg(mark.name(), emptyMiddle.name())
            .arg(contrast(mark, emptyMiddle), 0, 'f', 2);
    return QString();
}

} // namespace testsupport
