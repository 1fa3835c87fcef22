#include "ScrollTaxForm.h"

#include "TextContrast.h"

#include <QEvent>

namespace {

// Gives the page and every widget on it the captions' colours. They are set
// on each widget: one under a style sheet (as the return view styles its
// pages) takes its colours from the application, not from the frame.
void colourCaptions(QWidget* content, const QColor& text, const QColor& faint)
{
    QList<QWidget*> widgets = content->findChildren<QWidget*>();
    widgets.prepend(content);
    for (QWidget* widget : widgets) {
        if (widget->isWindow())
            continue;
        QPalette look = widget->palette();
        look.setColor(QPalette::Active, QPalette::WindowText, text);
        look.setColor(QPalette::Inactive, QPalette::WindowText, text);
        look.setColor(QPalette::Disabled, QPalette::WindowText, faint);
        widget->setPalette(look);
    }
}

} // namespace

ScrollTaxForm::ScrollTaxForm(const QString& bkColor, QWidget* parent, QWidget* content)
    : QScrollArea(parent)
    , m_pageColour(bkColor)
{
    if (m_pageColour.isValid()) {
        showPageColour();
        viewport()->setAutoFillBackground(true);
        if (content) {
            // The frame makes the page fill its ground, which the page does
            // in its own palette: one under a style sheet does not take the
            // frame's.
            QPalette look = content->palette();
            look.setColor(QPalette::Window, m_pageColour);
            content->setPalette(look);
            // The captions in a colour that reads on that ground: a dark
            // desktop's light text does not read on a light page colour, nor
            // a light one's dark text on a dark colour. A disabled caption
            // is fainter, but still read.
            const QColor text = readableTextOn(m_pageColour,
                                               content->palette().color(QPalette::Active, QPalette::WindowText));
            colourCaptions(content, text, faintTextOn(m_pageColour, text));
        }
    }
    // The page keeps its designed size and scrolls when the tab is smaller;
    // a larger tab stretches it.
    setWidgetResizable(true);
    setWidget(content);
}

bool ScrollTaxForm::event(QEvent* event)
{
    const bool handled = QScrollArea::event(event);
    // A style sheet around the frame (the return view's tabs have one) gives
    // the viewport the frame's palette as it polishes the frame.
    if (m_pageColour.isValid() && (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange))
        showPageColour();
    return handled;
}

void ScrollTaxForm::showPageColour()
{
    if (viewport()->palette().color(QPalette::Window) == m_pageColour)
        return;
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Window, m_pageColour);
    viewport()->setPalette(pal);
}
