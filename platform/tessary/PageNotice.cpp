/*
 * Keeps one process-wide notice handler in a function-local static, and routes each notice to it,
 * beeping when none is set.
 */
#include "PageNotice.h"

#include <QApplication>

namespace {

PageNoticeHandler& currentHandler()
{
    static PageNoticeHandler handler;
    return handler;
}

} // namespace

void setPageNoticeHandler(PageNoticeHandler handler)
{
    currentHandler() = std::move(handler);
}

void showPageNotice(QWidget* widget, const QString& text)
{
    const PageNoticeHandler& handler = currentHandler();
    if (handler)
        handler(widget, text);
    else
        QApplication::beep();
}
