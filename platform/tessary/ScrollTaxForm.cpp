#include "ScrollTaxForm.h"

#include "TextContrast.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

#include <optional>

namespace {

// The resolve mask of a palette whose every colour role is set.
constexpr uint ALL_COLOUR_ROLES = (1u << QPalette::NColorRoles) - 1;

// Qt's own Fusion style, one for every page: it draws with the palette, where
// a desktop style may paint from a theme of its own (dark boxes under black
// figures, a transparent frame that shows the tabs' gradient through the
// page).
QStyle* pageStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        style->setParent(qApp);
    }
    return style;
}

// Draws the widget and everything in it with the page style, where the
// desktop's style is another (under Fusion itself they are drawn alike, at
// no cost). Under a style sheet Qt hands a widget's style on to its children
// that have no sheet of their own; elsewhere each widget is given it. A
// window (a pop-up) is left to Qt.
void drawWithPageStyle(QWidget* top)
{
    if (QApplication::style()->inherits("QFusionStyle"))
        return;
    QStyle* style = pageStyle();
    top->setStyle(style);
    // Parents come before their children.
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        if (widget->window() != top->window())
            continue;
        if (widget->style() != widget->parentWidget()->style() || !widget->styleSheet().isEmpty())
            widget->setStyle(style);
    }
}

bool isLight(const QColor& colour)
{
    return contrastRatio(colour, Qt::black) >= contrastRatio(colour, Qt::white);
}

// The colours of what stands on a page of that colour, where the desktop's
// do not suit it: on a light page under a dark desktop, an empty radio
// button or check box (drawn in a typed box's ground) would be a dark disc
// or square, taken for a chosen one. There the page brings the light
// colours the style shows on a light desktop (or, for a style whose own are
// dark, Qt's around a light grey). None where the desktop's colours suit.
std::optional<QPalette> lightColoursFor(const QColor& page, const QPalette& desktop, const QStyle* style)
{
    const QColor typedGround = desktop.color(QPalette::Active, QPalette::Base);
    if (!isLight(page) || contrastRatio(typedGround, page) <= EMPTY_BOX_CONTRAST)
        return std::nullopt;
    const QPalette own = style->standardPalette();
    if (!isLight(own.color(QPalette::Active, QPalette::Base)))
        return QPalette(QColor(0xef, 0xef, 0xef));
    return own;
}

// Gives the page and every widget on it the page's colours (where there are
// light ones) and the captions' text colours. They are set on each widget:
// one under a style sheet (as the return view styles its pages) takes its
// colours from the application, not from the frame. A colour a widget sets
// itself stays, but for the captions'.
void colourPage(QWidget* content, const std::optional<QPalette>& light, const QColor& text, const QColor& faint)
{
    QList<QWidget*> widgets = content->findChildren<QWidget*>();
    widgets.prepend(content);
    for (QWidget* widget : widgets) {
        if (widget->isWindow())
            continue;
        QPalette look = widget->palette();
        if (light) {
            // Every role set on the widget, so none falls back to the
            // application's.
            look = look.resolve(*light);
            look.resolve(ALL_COLOUR_ROLES);
        }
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
    // The light colours are those of the desktop's style, as a light
    // desktop shows them ...
    std::optional<QPalette> light;
    if (m_pageColour.isValid() && content)
        light = lightColoursFor(m_pageColour, content->palette(), content->style());
    // ... but the frame and the page are drawn alike under every desktop
    // style; the window around them keeps the desktop's.
    drawWithPageStyle(this);
    if (content)
        drawWithPageStyle(content);
    if (m_pageColour.isValid()) {
        showPageColour();
        viewport()->setAutoFillBackground(true);
        if (content) {
            // The captions in a colour that reads on the page: a dark
            // desktop's light text does not read on a light page colour, nor
            // a light one's dark text on a dark colour. A disabled caption
            // is fainter, but still read.
            const QPalette& colours = light ? *light : content->palette();
            const QColor text = readableTextOn(m_pageColour, colours.color(QPalette::Active, QPalette::WindowText));
            colourPage(content, light, text, faintTextOn(m_pageColour, text));
            // The frame makes the page fill its ground, which the page does
            // in its own palette: one under a style sheet does not take the
            // frame's.
            QPalette look = content->palette();
            look.setColor(QPalette::Window, m_pageColour);
            content->setPalette(look);
        }
    }
    // The page keeps its designed size and scrolls when the tab is smaller;
    // a larger tab stretches it.
    setWidgetResizable(true);
    setWidget(content);
}

bool ScrollTaxForm::event(QEvent* event)
{
    // Handed on, a deferred deletion deletes the frame: nothing of it may be
    // read after the base class has had such an event.
    if (event->type() != QEvent::Polish && event->type() != QEvent::StyleChange)
        return QScrollArea::event(event);
    const bool handled = QScrollArea::event(event);
    // A style sheet around the frame (the return view's tabs have one) gives
    // the viewport the frame's palette as it polishes the frame.
    if (m_pageColour.isValid())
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
