#include "MessageSink.h"

namespace {

MessageSink& currentSink()
{
    static MessageSink sink;
    return sink;
}

const QChar ZERO_WIDTH_SPACE(0x200B);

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
