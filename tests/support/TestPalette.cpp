#include "TestPalette.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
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

namespace {

// A Kvantum theme of Debian's packages and the window colour it gives, by
// which the run tells that the theme, not Kvantum's fallback, was taken.
struct KvantumRun
{
    const char* run;
    const char* theme;
    QRgb window;
};

const KvantumRun kKvantumRuns[] = {
    {"kvantum-dark", "KvGnomeDark", 0x353535},
    {"kvantum-light", "KvArc", 0xf5f6f7},
};

// Kvantum as the desktop's style, with the theme its settings name (as a
// user picks it in ~/.config/Kvantum/kvantum.kvconfig).
void useKvantum(const KvantumRun& run)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/Kvantum");
    QFile settings(folder + QStringLiteral("/kvantum.kvconfig"));
    if (!QDir().mkpath(folder) || !settings.open(QIODevice::WriteOnly) ||
        settings.write(QByteArray("[General]\ntheme=") + run.theme + '\n') < 0 || !settings.flush())
        qFatal("cannot write %s", qPrintable(settings.fileName()));
    settings.close();
    QStyle* style = QStyleFactory::create(QStringLiteral("kvantum"));
    if (!style)
        qFatal("the Kvantum style is not installed (Debian's qt5-style-kvantum)");
    QApplication::setStyle(style);
    if (QApplication::palette().color(QPalette::Window).rgb() != (run.window | 0xff000000u))
        qFatal("Kvantum did not take the theme %s (qt5-style-kvantum-themes): its window is %s", run.theme,
               qPrintable(QApplication::palette().color(QPalette::Window).name()));
}

} // namespace

void usePaletteOfTheRun()
{
    const QString name = paletteOfTheRun();
    if (name == QLatin1String("default"))
        return;
    for (const KvantumRun& run : kKvantumRuns) {
        if (name == QLatin1String(run.run)) {
            useKvantum(run);
            return;
        }
    }
    if (name != QLatin1String("dark"))
        qFatal("QUILLET_TEST_PALETTE names no palette the tests know: %s", qPrintable(name));
    // The style first: a new style puts its own palette back.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(darkPalette());
}

} // namespace testsupport
