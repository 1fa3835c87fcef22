#include "MessageSink.h"

namespace {

MessageSink& currentSink()
{
    static MessageSink sink;
    return sink;
}

const QChar ZERO_WIDTH_SPACE(0x200B);

// The longest run of characters without a place to break the line that a box
// shows as one piece (about 250 px in the usual fonts).
constexpr int MAX_UNBROKEN_RUN = 30;

// text with a zero-width space after every MAX_UNBROKEN_RUN characters of a
// run without white space (a long path, a reply excerpt), so the box's word
// wrap can break it; otherwise unchanged.
QString wrappableText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    int run = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Never between the two halves of a surrogate pair.
        if (run >= MAX_UNBROKEN_RUN && !c.isLowSurrogate()) {
            out += ZERO_WIDTH_SPACE;
            run = 0;
        }
        out += c;
        run = (c.isSpace() || c == ZERO_WIDTH_SPACE) ? 0 : run + 1;
    }
    return out;
}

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
    // QMessageBox sizes itself to the longest unbroken word of its text and
    // its own wrap-anywhere fallback does not take: a 200-character path
    // would make a box wider than the screen.
    const QString text = request.textFormat == Qt::PlainText ? wrappableText(request.text) : request.text;
    QMessageBox box(kIcons[request.kind], request.title, text, request.buttons, request.parent);
    box.setTextFormat(request.textFormat);
    box.setDefaultButton(request.defaultButton);
    box.exec();
    // NoButton when the box was closed without a button.
    return box.standardButton(box.clickedButton());
}
