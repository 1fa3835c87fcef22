#pragma once

#include "PageNotice.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace testsupport {

// Takes the place of the program's handler of page notices while it lives and
// records each notice a page widget gives, with the widget.
class PageNoticeRecorder
{
public:
    PageNoticeRecorder()
    {
        setPageNoticeHandler([this](QWidget* widget, const QString& text) {
            widgets << widget;
            texts << text;
        });
    }
    ~PageNoticeRecorder() { setPageNoticeHandler(nullptr); }

    PageNoticeRecorder(const PageNoticeRecorder&) = delete;
    PageNoticeRecorder& operator=(const PageNoticeRecorder&) = delete;

    QList<QPointer<QWidget>> widgets;
    QStringList texts;
};

} // namespace testsupport
