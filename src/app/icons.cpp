// icons.cpp: finds the picture of a command: the desktop theme's, else our own.
//
// Our own pictures are PNG files painted once for each size by
// resources/icons/paint_icons.cpp and built in as :/icons/<size>/<name>.png. Their
// disabled look is made here, grey and faint, so it is the same whatever the style
// (a style would tint it with its own palette).
#include "icons.h"

// Qt
#include <QDir>
#include <QImage>
#include <QPixmap>

// std
#include <mutex>

// Q_INIT_RESOURCE declares the initialiser where it stands, so this lives
// outside every namespace.
static void registerIcons()
{
    static std::once_flag registered;
    std::call_once(registered, [] { Q_INIT_RESOURCE(dorvak_icons); });
}

namespace dorvak::app {

namespace {

/// The sizes a picture may be painted at, in pixels; most have the first five.
constexpr int Sizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr const char* Fallback = "document";

QImage greyedOut(const QImage& image)
{
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int level = qGray(line[x]);
            line[x] = qRgba(level, level, level, qAlpha(line[x]) * 45 / 100);
        }
    }
    return grey;
}

/// Our picture `name` at every size it was painted at; null when there is none.
QIcon loadPicture(const QString& name)
{
    registerIcons();
    QIcon icon;
    if (name.isEmpty())
        return icon;
    for (int side : Sizes) {
        const QImage image(QStringLiteral(":/icons/%1/%2.png").arg(side).arg(name));
        if (image.isNull())
            continue;
        icon.addPixmap(QPixmap::fromImage(image), QIcon::Normal);
        icon.addPixmap(QPixmap::fromImage(greyedOut(image)), QIcon::Disabled);
    }
    return icon;
}

} // namespace

QIcon commandIcon(const QString& name, const QString& themeName)
{
    const QIcon ours = bundledIcon(name);
    return themeName.isEmpty() ? ours : QIcon::fromTheme(themeName, ours);
}

QIcon bundledIcon(const QString& name)
{
    const QIcon icon = loadPicture(name);
    return icon.isNull() ? loadPicture(QLatin1String(Fallback)) : icon;
}

QStringList iconNames()
{
    registerIcons();
    QStringList names;
    for (const QString& file : QDir(QStringLiteral(":/icons/16")).entryList({QStringLiteral("*.png")}, QDir::Files))
        names << file.chopped(4);
    return names;
}

} // namespace dorvak::app
