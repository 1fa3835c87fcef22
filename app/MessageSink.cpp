#include "MessageSink.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>
#include <QtMath>

#include <memory>

namespace {

MessageSink& currentSink()
{
    static MessageSink sink;
    return sink;
}

// The widest a box's text is laid out, as QMessageBox lays out wrapped text:
// half the screen, at most this many pixels.
constexpr int MAX_TEXT_WIDTH = 500;

// The plain text of a box as a user reads, selects and copies it: wrapped at
// word boundaries and, where a run without spaces (a long path, a reply
// excerpt) is wider than the box, anywhere in the run. The box's own label
// cannot break such a run: QMessageBox then sizes itself to the run and
// grows past the screen. A text taller than the screen's room scrolls.
class MessageText : public QTextEdit
{
public:
    MessageText(const QString& text, QWidget* parent)
        : QTextEdit(parent)
    {
        setObjectName(QStringLiteral("messageText"));
        setReadOnly(true);
        // Reached by a click or by Tab, to be read, selected and copied
        // without a mouse; Tab moves on to the buttons again, and Return and
        // Esc, which a read-only text leaves alone, still answer the box.
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setFocusPolicy(Qt::StrongFocus);
        setTabChangesFocus(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        viewport()->setAutoFillBackground(false);
        document()->setDocumentMargin(0);
        setPlainText(text);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }

    int heightForWidth(int width) const override
    {
        return qMin(qCeil(laidOut(width - scrollBarWidth())->size().height()), m_maxHeight);
    }

    // The text's width on one line, up to MAX_TEXT_WIDTH or half the screen,
    // and the scroll bar beside it when there is one.
    QSize minimumSizeHint() const override
    {
        const int limit = qMin(MAX_TEXT_WIDTH, screen()->availableGeometry().width() / 2);
        const int width = qMin(qCeil(laidOut(-1)->idealWidth()), limit) + scrollBarWidth();
        return QSize(width, heightForWidth(width));
    }

    QSize sizeHint() const override { return minimumSizeHint(); }

    // Shows at most this height of the text, at least a line, and scrolls
    // the rest; false when that shows no less than before.
    bool limitHeight(int height)
    {
        height = qMax(height, fontMetrics().lineSpacing());
        if (height >= m_maxHeight)
            return false;
        m_maxHeight = height;
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        updateGeometry();
        return true;
    }

    // The page and document keys scroll the text while a button has the
    // focus; the buttons keep their own keys. True when the key was one.
    bool scrollByKey(const QKeyEvent* event)
    {
        for (const ScrollKey& key : kScrollKeys) {
            if (event->matches(key.key)) {
                verticalScrollBar()->triggerAction(key.action);
                return true;
            }
        }
        return false;
    }

protected:
    // Taken by a key after a button scrolled the text: the cursor starts at
    // the top of what shows, so the keys go on from there.
    void focusInEvent(QFocusEvent* event) override
    {
        if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
            if (!viewport()->rect().contains(cursorRect()))
                setTextCursor(cursorForPosition(QPoint(0, 0)));
        }
        QTextEdit::focusInEvent(event);
    }

private:
    struct ScrollKey
    {
        QKeySequence::StandardKey key;
        QAbstractSlider::SliderAction action;
    };
    static constexpr ScrollKey kScrollKeys[] = {
        {QKeySequence::MoveToNextPage, QAbstractSlider::SliderPageStepAdd},
        {QKeySequence::MoveToPreviousPage, QAbstractSlider::SliderPageStepSub},
        {QKeySequence::MoveToEndOfDocument, QAbstractSlider::SliderToMaximum},
        {QKeySequence::MoveToStartOfDocument, QAbstractSlider::SliderToMinimum},
    };

    int scrollBarWidth() const
    {
        return verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? verticalScrollBar()->sizeHint().width() : 0;
    }

    // A copy of the text laid out at width (-1: without wrapping).
    std::unique_ptr<QTextDocument> laidOut(int width) const
    {
        std::unique_ptr<QTextDocument> copy(document()->clone());
        copy->setTextWidth(width);
        return copy;
    }

    int m_maxHeight = QWIDGETSIZE_MAX;
};

const QMessageBox::Icon kIcons[] = {QMessageBox::Information, QMessageBox::Warning, QMessageBox::Question,
                                    QMessageBox::Critical};

// A message box whose plain text is a MessageText in the label's place; the
// label keeps the text for text(). A change of style makes QMessageBox lay
// itself out anew with its label, so the text is put back in its place.
class MessageBox : public QMessageBox
{
public:
    explicit MessageBox(const MessageRequest& request)
        : QMessageBox(kIcons[request.kind], request.title, request.text, request.buttons, request.parent)
        , m_text(request.textFormat == Qt::PlainText ? new MessageText(request.text, this) : nullptr)
    {
        setTextFormat(request.textFormat);
        setDefaultButton(request.defaultButton);
        placeText();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::StyleChange)
            placeText();
    }

    // QMessageBox sizes the box to its whole text when it shows and on every
    // layout request; QDialog then centres it over its parent.
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (fitTheScreen())
            adjustPosition(parentWidget());
    }

    // Keys the focused button leaves alone come here before the box's own.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (m_text && m_text->scrollByKey(event))
            return;
        QMessageBox::keyPressEvent(event);
    }

    bool event(QEvent* event) override
    {
        // Nothing of the box is read after the base class has had another
        // event: a deferred deletion would delete it there.
        if (event->type() != QEvent::LayoutRequest)
            return QMessageBox::event(event);
        const bool done = QMessageBox::event(event);
        fitTheScreen();
        return done;
    }

private:
    // Shortens the text's view, which then scrolls, until the box with its
    // frame fits the free area of the screen it is on; true when it did.
    bool fitTheScreen()
    {
        if (!m_text || !isVisible())
            return false;
        const int excess = height() + frameHeight() - screen()->availableGeometry().height();
        if (excess <= 0 || !m_text->limitHeight(m_text->height() - excess))
            return false;
        // QMessageBox sizes itself anew, to the shorter text.
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(this, &request);
        return true;
    }

    // A window manager's frame is known only once the box is mapped; until
    // then a title bar's height is kept for it.
    int frameHeight() const
    {
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        const int height = frame.top() + frame.bottom();
        return height > 0 ? height : style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    }

    // The label's place in the layout goes to the text; the layout then has
    // the box sized again (QEvent::LayoutRequest).
    void placeText()
    {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!m_text || !label || !layout())
            return;
        delete layout()->replaceWidget(label, m_text);
        label->hide();
    }

    MessageText* m_text;
};

} // namespace

void setMessageSink(MessageSink sink)
{
    currentSink() = std::move(sink);
}

QMessageBox::StandardButton sendMessage(const MessageRequest& request)
{
    const MessageSink& sink = currentSink();
    return sink ? sink(request) : showMessageBox(request);
}

QMessageBox::StandardButton showMessageBox(const MessageRequest& request)
{
    MessageBox box(request);
    box.exec();
    // NoButton when the box was closed without a button.
    return box.standardButton(box.clickedButton());
}
