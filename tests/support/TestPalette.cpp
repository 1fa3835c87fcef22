#include "TestPalette.h"

#include <QStyleFactory>

namespace testsupport {

QString paletteOfTheRun()
{
    const QString name = qEnvironmentVariable("QUILLET_TEST_PALETTE");
    return name.isEmpty() ? QStringLiteral("default") : name;
}

QPalette darkPalette()
{
    const QColor window(0x22, 0x20, 0x20);
    const QColor base(0x3d, 0x3d, 0x3d);
    const QColor white(Qt::white);
    const QColor grey(0x80, 0x80, 0x80);
    QPalette dark(white, window, window.lighter(170), window.darker(150), window.lighter(130), white, white, base,
                  window);
    dark.setColor(QPalette::ButtonText, white);
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::Highlight, QColor(0x12, 0x60, 0x8a));
    dark.setColor(QPalette::HighlightedText, white);
    dark.setColor(QPalette::Link, QColor(0x09, 0x86, 0xd3));
    dark.setColor(QPalette::LinkVisited, QColor(0xa7, 0x0b, 0x06));
    dark.setColor(QPalette::AlternateBase, QColor(0x5c, 0x5b, 0x5a));
    dark.setColor(QPalette::ToolTipBase, QColor(0x3f, 0x3f, 0x36));
    dark.setColor(QPalette::ToolTipText, white);
    dark.setColor(QPalette::PlaceholderText, grey);
    // Disabled: grey text, and the grounds as they are.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, grey);
    dark.setColor(QPalette::Disabled, QPalette::Base, base);
    dark.setColor(QPalette::Disabled, QPalette::Highlight, grey);
    return dark;
}

void usePaletteOfTheRun()
{
    const QString name = paletteOfTheRun();
    if (name == QLatin1String("default"))
        return;
    if (name != QLatin1String("dark"))
        qFatal("QUILLET_TEST_PALETTE names no palette the tests know: %s", qPrintable(name));
    // The style first: a new style puts its own palette back.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(darkPalette());
}

} // namespace testsupport
