// icons_gui_test.cpp: the painted command pictures and the start-up logo window.
#include "app/icons.h"
#include "app/logo_window.h"

// Qt
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>

// std
#include <gtest/gtest.h>

namespace {

using dorvak::app::bundledIcon;
using dorvak::app::commandIcon;
using dorvak::app::iconNames;
using dorvak::app::TfrmLogo;

std::string str(const QString& text)
{
    return text.toStdString();
}

/// Share of the pixels that carry some paint.
double paintedShare(const QImage& image)
{
    // Converting to ARGB32 first gives every pixel a real alpha channel, so qAlpha means the same
    // whatever format the pixmap arrives in.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    qsizetype painted = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x)
            painted += qAlpha(argb.pixel(x, y)) > 0 ? 1 : 0;
    }
    // A pixel counts once its alpha is above zero; on a 16×16 picture with 64 such pixels this
    // returns 64 / 256 = 0.25.
    return double(painted) / double(argb.width() * argb.height());
}

TEST(Icons, EveryBundledPictureIsPaintedAtEverySize)
{
    const QStringList names = iconNames();
    // Checking two known names first keeps the loop below from passing on an empty or wrong list.
    ASSERT_TRUE(names.contains(QStringLiteral("acOpen")));
    ASSERT_TRUE(names.contains(QStringLiteral("application")));
    for (const QString& name : names) {
        EXPECT_EQ(names.count(name), 1) << str(name) << " listed twice";
        const QIcon icon = bundledIcon(name);
        ASSERT_FALSE(icon.isNull()) << str(name);
        for (int side : {16, 24, 32, 48}) {
            // A device pixel ratio of 1.0 asks for exactly side × side pixels, independent of the
            // screen the test runs on.
            const QPixmap pixmap = icon.pixmap(QSize(side, side), 1.0);
            EXPECT_EQ(pixmap.size(), QSize(side, side)) << str(name) << " at " << side;
            // A picture that covers almost nothing, or the whole square, is drawn wrongly.
            const double share = paintedShare(pixmap.toImage());
            // At 16 pixels this needs more than 0.15 × 256 = 38.4, so at least 39 painted pixels,
            // and below 0.97 × 256 = 248.32, so at most 248.
            EXPECT_GT(share, 0.15) << str(name) << " at " << side;
            EXPECT_LT(share, 0.97) << str(name) << " at " << side;
        }
    }
}

TEST(Icons, PicturesAreDistinct)
{
    QHash<QByteArray, QString> seen;
    for (const QString& name : iconNames()) {
        const QImage image = bundledIcon(name).pixmap(QSize(32, 32), 1.0).toImage();
        // The raw bytes of the 32×32 image, row padding included, are the key, so only
        // byte-identical pictures collide.
        const QByteArray bits(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        const auto twin = seen.constFind(bits);
        // gtest builds the message only when the expectation fails, so twin.value() is never read
        // from the end iterator.
        EXPECT_TRUE(twin == seen.constEnd()) << str(name) << " looks exactly like " << str(twin.value());
        // Inserting after the lookup keeps a picture from being compared with itself.
        seen.insert(bits, name);
    }
}

TEST(Icons, DisabledPictureIsGreyAndFainter)
{
    const QIcon icon = bundledIcon(QStringLiteral("acExecuteSQL")); // a green triangle
    const QImage normal = icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage disabled =
        icon.pixmap(QSize(32, 32), 1.0, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
    // The centre pixel (16, 16) is taken as lying inside the painted shape in both states; grey
    // means equal red, green and blue, fainter means lower alpha.
    const QRgb centreNormal = normal.pixel(16, 16);
    const QRgb centreDisabled = disabled.pixel(16, 16);
    EXPECT_GT(qGreen(centreNormal), qRed(centreNormal) + 40);
    EXPECT_EQ(qRed(centreDisabled), qGreen(centreDisabled));
    EXPECT_EQ(qGreen(centreDisabled), qBlue(centreDisabled));
    EXPECT_LT(qAlpha(centreDisabled), qAlpha(centreNormal));
}

TEST(Icons, WithoutThemeEveryCommandFallsBackToOurOwn)
{
    // An empty temporary folder as the only theme path leaves the theme lookup nothing to find;
    // the folder is removed when it goes out of scope.
    QTemporaryDir emptyThemes;
    ASSERT_TRUE(emptyThemes.isValid());
    // QIcon's search paths and theme name are global, so they are saved here and restored at the
    // end for the tests that follow.
    const QStringList savedPaths = QIcon::themeSearchPaths();
    const QStringList savedFallbackPaths = QIcon::fallbackSearchPaths();
    const QString savedTheme = QIcon::themeName();
    QIcon::setThemeSearchPaths({emptyThemes.path()});
    QIcon::setFallbackSearchPaths({});
    QIcon::setThemeName(QStringLiteral("hicolor"));

    QStringList names = iconNames();
    // An unknown command name and an empty one are added: the test expects a usable icon even for
    // these.
    names << QStringLiteral("acNoSuchCommand") << QString();
    for (const QString& name : names) {
        const QIcon icon = commandIcon(name);
        EXPECT_FALSE(icon.isNull()) << '"' << str(name) << '"';
        // Besides the icon itself, its 16-pixel pixmap must be non-null, so something is actually
        // drawn.
        EXPECT_FALSE(icon.pixmap(QSize(16, 16), 1.0).isNull()) << '"' << str(name) << '"';
    }

    QIcon::setThemeName(savedTheme);
    QIcon::setFallbackSearchPaths(savedFallbackPaths);
    QIcon::setThemeSearchPaths(savedPaths);
}

TEST(LogoWindow, VersionLabelSplitsOffTheBuild)
{
    struct Case {
        const char* version;
        const char* label;
    };
    const Case cases[] = {
        {"4.5.123", "Version 4.5 (Build 123)"},
        {"4.5.1.123", "Version 4.5.1 (Build 123)"},
        {"4.5", "Version 4 (Build 5)"},
        {"4", "Version 4 (Build )"},
        {"", "Version  (Build )"},
        {"4.5.", "Version 4.5 (Build )"},
        // A place holder in the version text is shown, not filled.
        {"4.%1.7", "Version 4.%1 (Build 7)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(str(TfrmLogo::versionLabelText(QString::fromUtf8(c.version))), c.label) << '"' << c.version << '"';
}

TEST(LogoWindow, ShowsVersionAndLoadingLine)
{
    TfrmLogo logo(QStringLiteral("4.5.123"));
    EXPECT_EQ(logo.size(), QSize(500, 290));
    EXPECT_TRUE(logo.windowFlags().testFlag(Qt::FramelessWindowHint));

    // The labels are found by object name, so renaming lbVersion or lbLoading in the window breaks
    // these lookups.
    const auto* version = logo.findChild<QLabel*>(QStringLiteral("lbVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(str(version->text()), "Version 4.5 (Build 123)");
    EXPECT_EQ(logo.versionText(), version->text());

    const auto* loading = logo.findChild<QLabel*>(QStringLiteral("lbLoading"));
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(str(loading->text()), "Loading file, please wait...");
    EXPECT_TRUE(loading->font().bold());

    logo.show();
    logo.setLoadingText(QStringLiteral("Checking for updates..."));
    EXPECT_EQ(str(loading->text()), "Checking for updates...");

    // White behind the picture and the labels, whatever the desktop palette.
    const QImage shot = logo.grab().toImage();
    // (2, 2) and (2, 287) sit just inside the top-left and bottom-left corners of the
    // 290-pixel-high window.
    EXPECT_EQ(shot.pixelColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(2, 287), QColor(Qt::white));
}

} // namespace
