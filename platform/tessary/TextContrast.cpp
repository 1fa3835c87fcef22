/*
 * Luminance follows the sRGB relative-luminance formula, and contrastRatio compares two
 * luminances. readableTextOn and faintTextOn test candidate colours against
 * READABLE_TEXT_CONTRAST. faintTextOn gets its candidates from mixedColour.
 */
#include "TextContrast.h"

#include <algorithm>
#include <cmath>

namespace {

// The steps by which a faint text moves toward its ground.
constexpr int FAINT_STEPS = 20;

double luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        // Converts a gamma-encoded channel in 0..1 to linear light, with a straight segment below
        // the threshold.
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor& one, const QColor& other)
{
    const double a = luminance(one);
    const double b = luminance(other);
    // The 0.05 keeps the ratio finite: black on white gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableTextOn(const QColor& ground, const QColor& wanted)
{
    if (contrastRatio(wanted, ground) >= READABLE_TEXT_CONTRAST)
        return wanted;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // On a tie, black is chosen.
    return contrastRatio(black, ground) >= contrastRatio(white, ground) ? black : white;
}

QColor faintTextOn(const QColor& ground, const QColor& text)
{
    QColor faintest = text;
    // Steps of 1/20 reach at most 19/20 of the ground. If even the first step reads poorly, text
    // is returned unchanged, readable or not.
    for (int step = 1; step < FAINT_STEPS; ++step) {
        const QColor mixed = mixedColour(text, ground, double(step) / FAINT_STEPS);
        if (contrastRatio(mixed, ground) < READABLE_TEXT_CONTRAST)
            break;
        faintest = mixed;
    }
    return faintest;
}

QColor mixedColour(const QColor& first, const QColor& second, double part)
{
    const QColor a = first.toRgb();
    const QColor b = second.toRgb();
    // For example, mixing 0 and 255 at part 0.5 gives qRound(127.5) = 128.
    const auto mix = [part](int x, int y) { return qRound(x + (y - x) * part); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}
