// logo_window.cpp: TfrmLogo, the start-up window: a picture with the product name,
// the version and one line saying what the program is busy with.
//
// The picture is painted here rather than shipped as an image, from the same
// artwork as the program icon. The window keeps its own light palette: it is
// white by design, and on a dark desktop theme the labels would otherwise come
// out light on white. No drop shadow: the window manager decides about shadows.
#include "logo_window.h"

// Project
#include "icons.h"

// Qt
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace dorvak::app {

namespace {

constexpr int WindowWidth = 500;
constexpr int WindowHeight = 290;
constexpr int PictureWidth = 420;
constexpr int PictureHeight = 220;

/// The product picture: the program icon large beside the product name.
QPixmap logoPicture(qreal dpr)
{
    QPixmap picture(QSize(PictureWidth, PictureHeight) * dpr);
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::white);

    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // A thin rule under the name, fading out at both ends.
    QLinearGradient rule(0, 0, PictureWidth, 0);
    rule.setColorAt(0.0, QColor(74, 143, 216, 0));
    rule.setColorAt(0.2, QColor(74, 143, 216));
    rule.setColorAt(0.8, QColor(74, 143, 216));
    rule.setColorAt(1.0, QColor(74, 143, 216, 0));
    p.fillRect(QRectF(0, 196, PictureWidth, 3), rule);

    constexpr int iconSide = 150;
    const QPixmap icon = bundledIcon(QStringLiteral("application")).pixmap(QSize(iconSide, iconSide) * dpr);
    p.drawPixmap(QRectF(14, 34, iconSide, iconSide), icon, QRectF(icon.rect()));

    QFont name(QStringLiteral("DejaVu Sans"));
    name.setStyleHint(QFont::SansSerif);
    name.setPixelSize(48);
    name.setBold(true);
    p.setFont(name);
    p.setPen(QColor(0x1d4f8c));
    p.drawText(QRectF(178, 40, PictureWidth - 178, 72), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Dorvak"));

    QFont edition = name;
    edition.setPixelSize(30);
    edition.setBold(false);
    p.setFont(edition);
    p.setPen(QColor(0x4a8fd8));
    p.drawText(QRectF(180, 116, PictureWidth - 180, 44), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Professional"));
    return picture;
}

} // namespace

TfrmLogo::TfrmLogo(const QString& version, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmLogo"));
    setFixedSize(WindowWidth, WindowHeight);

    QPalette light = palette();
    light.setColor(QPalette::Window, Qt::white);
    light.setColor(QPalette::WindowText, QColor(0x202020));
    setPalette(light);
    setAutoFillBackground(true);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imLogo"));
    picture->setGeometry((WindowWidth - PictureWidth) / 2, 12, PictureWidth, PictureHeight);
    picture->setPixmap(logoPicture(devicePixelRatioF()));

    m_version = new QLabel(versionLabelText(version), this);
    m_version->setObjectName(QStringLiteral("lbVersion"));
    m_version->setGeometry(40, 236, WindowWidth - 80, 18);
    m_version->setAlignment(Qt::AlignCenter);

    m_loading = new QLabel(QCoreApplication::translate("TfrmLogo", "Loading file, please wait...", "lbLoading"), this);
    m_loading->setObjectName(QStringLiteral("lbLoading"));
    m_loading->setGeometry(20, 258, WindowWidth - 40, 22);
    m_loading->setAlignment(Qt::AlignCenter);
    QFont bold = m_loading->font();
    bold.setBold(true);
    m_loading->setFont(bold);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmLogo::setLoadingText(const QString& text)
{
    m_loading->setText(text);
    repaint(); // start-up is busy on this thread; the line must show before the work goes on
}

QString TfrmLogo::versionText() const
{
    return m_version->text();
}

QString TfrmLogo::versionLabelText(const QString& version)
{
    const qsizetype lastDot = version.lastIndexOf(u'.');
    const QString release = lastDot < 0 ? version : version.left(lastDot);
    const QString build = lastDot < 0 ? QString() : version.mid(lastDot + 1);
    // Both filled in one pass, so a '%' in the version itself is never taken for a place holder.
    return QCoreApplication::translate("TfrmLogo", "Version %1 (Build %2)", "IDS_0").arg(release, build);
}

} // namespace dorvak::app
