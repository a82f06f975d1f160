// main_window_theme.cpp: the look of the program: the light and dark themes
// (Fusion with the style's own palette or ours), the system theme that takes
// whichever of the two the desktop prefers, and the options of the grids (row
// colours, font, text colour) taken from the settings. A theme applies at once,
// to every window and to the empty workspace behind the tables.
#include "app/main_window.h"

#include "app/icons.h"
#include "sql/sql_panel.h"
#include "tablewin/table_window.h"

#include <QApplication>
#include <QMdiArea>
#include <QPalette>
#include <QStyleHints>
#include <QTimer>
#include <QStyle>
#include <QStyleFactory>

namespace dorvak::app {

using tablewin::TfrmTableForm;

namespace {

QPalette darkPalette()
{
    QPalette p;
    const QColor window(45, 45, 48), base(30, 30, 32), text(225, 225, 225), disabled(130, 130, 130);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, QColor(60, 60, 64));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(55, 55, 58));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(90, 160, 255));
    p.setColor(QPalette::Highlight, QColor(38, 110, 190));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    p.setColor(QPalette::Mid, QColor(70, 70, 74));
    p.setColor(QPalette::Light, QColor(80, 80, 84));
    p.setColor(QPalette::PlaceholderText, disabled);
    p.setColor(QPalette::Disabled, QPalette::Text, disabled);
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    return p;
}

QColor colorFromSetting(const QString& text, const QColor& fallback)
{
    QColor color(text);
    if (color.isValid())
        return color;
    bool ok = false;
    const uint number = text.toUInt(&ok); // a colour number, 0x00BBGGRR
    return ok ? QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF) : fallback;
}

/// The palette the desktop gave the application, before a theme replaced it.
const QPalette& desktopPalette()
{
    static const QPalette palette = QGuiApplication::palette();
    return palette;
}

} // namespace

bool TfrmDorvak::desktopPrefersDark()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const Qt::ColorScheme scheme = QGuiApplication::styleHints()->colorScheme();
    if (scheme != Qt::ColorScheme::Unknown)
        return scheme == Qt::ColorScheme::Dark;
#endif
    // Older Qt, or a desktop that does not say: a dark GTK theme named in the
    // environment, else the lightness of the palette the desktop gave us.
    if (qEnvironmentVariable("GTK_THEME").endsWith(QLatin1String(":dark"), Qt::CaseInsensitive))
        return true;
    const QPalette& palette = desktopPalette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

void TfrmDorvak::SetTheme(int index)
{
    desktopPalette(); // noted before the first theme changes it
    // 0 the light style, 1 the dark one, 2 the one the desktop prefers; anything
    // else leaves the style as it is.
    if (index < ThemeLight || index > ThemeSystem)
        return;
    m_theme = index;
    const bool dark = index == ThemeDark || (index == ThemeSystem && desktopPrefersDark());
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    if (m_sqlPanel)
        m_sqlPanel->updateColors(QApplication::palette());
    // The workspace paints its own fixed grey unless told otherwise.
    if (!m_mdiArea)
        return; // the window is still being built: it takes the palette as it goes
    m_mdiArea->setBackground(QApplication::palette().brush(QPalette::Dark));
    // The grids take the row colours once the Options dialog has set them to the
    // theme's window colour, which it does after the theme is in force.
    QTimer::singleShot(0, this, [this] {
        for (TfrmTableForm* form : tableForms()) {
            applyGridOptions(form);
            form->grid()->viewport()->update();
        }
    });
}

void TfrmDorvak::followDesktopTheme()
{
    if (m_theme == ThemeSystem)
        SetTheme(ThemeSystem);
}

void TfrmDorvak::applyGridOptions(TfrmTableForm* form)
{
    tablewin::TableWindowOptions options;
    const QColor base = QApplication::palette().color(QPalette::Base);
    options.oddColor = colorFromSetting(m_settings->oddColor(), base);
    options.evenColor = colorFromSetting(m_settings->evenColor(), base);
    const GridFont& gridFont = m_settings->gridFont();
    QFont font(m_settings->gridFontName().isEmpty() ? QApplication::font().family() : m_settings->gridFontName());
    font.setPointSize(std::clamp(gridFont.size, 1, 200));
    font.setBold(gridFont.style & GridFont::Bold);
    font.setItalic(gridFont.style & GridFont::Italic);
    font.setUnderline(gridFont.style & GridFont::Underline);
    font.setStrikeOut(gridFont.style & GridFont::StrikeOut);
    options.gridFont = font;
    const quint32 color = gridFont.color;
    // Black on a dark theme would be unreadable: the palette's text colour stands in for it.
    if (color != 0)
        options.gridTextColor = QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    options.createBackups = m_settings->createBackups();
    options.isExporting = &IsExporting;
    options.blobPicture = commandIcon(QStringLiteral("blob")).pixmap(16, 16);
    form->setOptions(options);
}

} // namespace dorvak::app
