#pragma once

#include "tessary_global.h"

#include <QColor>

// How well text reads on its ground, and colours chosen so that it does.
// Contrast is the ratio of relative luminances that the web's accessibility
// guidelines reckon: 1:1 for one colour on itself, 21:1 for black on white.

// The least contrast of text that reads clearly.
constexpr double READABLE_TEXT_CONTRAST = 4.5;
// The least contrast at which two grounds are told apart at a glance (white
// and the light grey of a usual window ground are 1.15:1 apart).
constexpr double DISTINCT_GROUND_CONTRAST = 1.1;
// The most contrast at which an empty box (a radio button's or check box's
// middle) still looks empty on the ground it stands on.
constexpr double EMPTY_BOX_CONTRAST = 1.5;

TESSARY_EXPORT double contrastRatio(const QColor& one, const QColor& other);

// The text colour for the ground: the wanted one when it reads clearly on
// it, else black or white, whichever reads better.
TESSARY_EXPORT QColor readableTextOn(const QColor& ground, const QColor& wanted);

// The text, as faint as it can be and still read clearly on the ground: the
// look of a caption of what cannot be used, which is read all the same.
TESSARY_EXPORT QColor faintTextOn(const QColor& ground, const QColor& text);

// The colours mixed: the part of the second is 0 (the first alone) to 1.
TESSARY_EXPORT QColor mixedColour(const QColor& first, const QColor& second, double part);
