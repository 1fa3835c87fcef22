#include "MessageSink.h"

#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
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
// grows past the screen.
class MessageText : public QTextEdit
{
public:
    MessageText(const QString& text, QWidget* parent)
        : QTextEdit(parent)
    {
        setObjectName(QStringLiteral("messageText"));
        setReadOnly(true);
        // Clicked into, like a selectable label; the buttons keep the keyboard.
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setFocusPolicy(Qt::ClickFocus);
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

    int heightForWidth(int width) const override { return qCeil(laidOut(width)->size().height()); }

    // The text's width on one line, up to MAX_TEXT_WIDTH or half the screen.
    QSize minimumSizeHint() const override
    {
        const int limit = qMin(MAX_TEXT_WIDTH, screen()->availableGeometry().width() / 2);
        const int width = qMin(qCeil(laidOut(-1)->idealWidth()), limit);
        return QSize(width, heightForWidth(width));
    }

    QSize sizeHint() const override { return minimumSizeHint(); }

private:
    // A copy of the text laid out at width (-1: without wrapping).
    std::unique_ptr<QTextDocument> laidOut(int width) const
    {
        std::unique_ptr<QTextDocument> copy(document()->clone());
        copy->setTextWidth(width);
        return copy;
    }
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
    static const QMessageBox::Icon kIcons[] = {QMessageBox::Information, QMessageBox::Warning, QMessageBox::Question,
                                               QMessageBox::Critical};
    QMessageBox box(kIcons[request.kind], request.title, request.text, request.buttons, request.parent);
    box.setTextFormat(request.textFormat);
    box.setDefaultButton(request.defaultButton);
    // Plain text is shown in the label's place by a view that breaks a long
    // run anywhere; the label keeps the text for box.text().
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (request.textFormat == Qt::PlainText && label && box.layout()) {
        auto* text = new MessageText(request.text, &box);
        delete box.layout()->replaceWidget(label, text);
        label->hide();
    }
    box.exec();
    // NoButton when the box was closed without a button.
    return box.standardButton(box.clickedButton());
}
