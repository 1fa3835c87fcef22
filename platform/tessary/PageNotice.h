#pragma once

#include "tessary_global.h"

#include <QString>

#include <functional>

class QWidget;

// How a page widget tells the user something it refused (a typed date that is
// no date). The program hands these notices to its message boxes; without a
// handler a notice only beeps, so nothing waits for a person.
using PageNoticeHandler = std::function<void(QWidget* widget, const QString& text)>;

// Replaces the handler; an empty one brings back the beep.
TESSARY_EXPORT void setPageNoticeHandler(PageNoticeHandler handler);

// Hands one notice about the widget to the current handler.
TESSARY_EXPORT void showPageNotice(QWidget* widget, const QString& text);
