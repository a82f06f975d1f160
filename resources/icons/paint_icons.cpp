// paint_icons.cpp: paints the pictures of the commands into resources/icons/<size>/<name>.png.
//
// The program does not run as part of the build: the PNG files it writes are kept in
// the repository and built into the program as a Qt resource (src/app/icons.cpp looks
// them up). After changing a drawing, paint them again with
//     cmake --build build --target paint_icons && build/bin/paint_icons resources/icons
// and commit the files that changed.
//
// Every picture is a few vector shapes on a 32 × 32 grid, painted once for each size,
// so the 16 px menus, the 24 px tool bar, high-density screens and the logo each get a
// picture drawn for them. Shapes use mid-tone fills inside a darker outline (one pixel
// at 16 px, on odd grid coordinates so it stays sharp), which reads on light and dark
// palettes. A picture's name is the object name of its command, or what it shows.

// Qt
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QtMath>

// std
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {


constexpr qreal Grid = 32.0; // every picture is drawn on a Grid × Grid canvas

// Outline width in grid units, set for each picture as it is painted: 2 units (one
// pixel at 16 px, two at 32 px) up to 32 px; larger pictures get relatively thinner
// outlines, or the big icon of the logo would look drawn with a marker.
thread_local qreal t_edge = 2.0;

qreal edge()
{
    return t_edge;
}

qreal edgeFor(int side)
{
    const qreal pixelsPerUnit = side / Grid;
    return pixelsPerUnit <= 1 ? 2.0 : (2.0 + (pixelsPerUnit - 1) * 0.5) / pixelsPerUnit;
}

/// A fill and the darker outline drawn around it.
struct Tone {
    QColor fill;
    QColor edge;
};

const Tone Paper{QColor(0xf7f7f7), QColor(0x555d66)};
const Tone PaperShade{QColor(0xd5dbe1), QColor(0x555d66)};
const Tone Blue{QColor(0x4a8fd8), QColor(0x1d4f8c)};
const Tone Glass{QColor(0xcfe6fa), QColor(0x1d4f8c)};
const Tone Steel{QColor(0x8aa4bf), QColor(0x34495e)};
const Tone SteelTop{QColor(0xbccddf), QColor(0x34495e)};
const Tone Folder{QColor(0xf0b93a), QColor(0x8a5f0e)};
const Tone FolderBack{QColor(0xd99a1f), QColor(0x8a5f0e)};
const Tone Green{QColor(0x4cb050), QColor(0x23692a)};
const Tone Red{QColor(0xe5484d), QColor(0x8c1c20)};
const Tone Orange{QColor(0xf08a24), QColor(0x8f4a07)};
const Tone Yellow{QColor(0xf7cf3b), QColor(0x8a6a08)};
const Tone Grey{QColor(0xa3acb6), QColor(0x474f58)};
const Tone Brown{QColor(0xb77b46), QColor(0x5f3a17)};
const Tone Gold{QColor(0xe8b730), QColor(0x7d5a08)};
const Tone Wood{QColor(0xf3d9b1), QColor(0x6b4a1c)};
const QColor Ink(0x1d4f8c);      // letters on a light plate
const QColor TextLine(0x9aa3ad); // the "text" on a page

void draw(QPainter& p, const QPainterPath& path, const Tone& tone, qreal width = edge())
{
    p.setPen(QPen(tone.edge, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(tone.fill);
    p.drawPath(path);
}

void drawRect(QPainter& p, const QRectF& r, const Tone& tone, qreal radius = 0)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(r, radius, radius);
    else
        path.addRect(r);
    draw(p, path, tone);
}

void drawEllipse(QPainter& p, QPointF centre, qreal rx, qreal ry, const Tone& tone)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    draw(p, path, tone);
}

/// A plain stroke without outline (text lines, axes, hands of a clock).
void stroke(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width = edge(),
            Qt::PenCapStyle cap = Qt::RoundCap)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, cap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void strokeLine(QPainter& p, QPointF a, QPointF b, const QColor& colour, qreal width = edge())
{
    QPainterPath path(a);
    path.lineTo(b);
    stroke(p, path, colour, width);
}

/// A line `width` wide with the outline of its tone around it.
void outlinedLine(QPainter& p, const QPainterPath& path, const Tone& tone, qreal width)
{
    stroke(p, path, tone.edge, width + edge());
    stroke(p, path, tone.fill, width);
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

/// A solid arrow from `from` to its tip `to`.
QPainterPath blockArrow(QPointF from, QPointF to, qreal shaft, qreal head, qreal headLength)
{
    const QLineF axis(from, to);
    const qreal length = axis.length();
    const qreal neck = length - headLength;
    QPainterPath path = polygon({{0, -shaft / 2}, {neck, -shaft / 2}, {neck, -head / 2}, {length, 0},
                                 {neck, head / 2}, {neck, shaft / 2}, {0, shaft / 2}});
    QTransform placed;
    placed.translate(from.x(), from.y());
    placed.rotate(-axis.angle()); // QLineF counts angles counter-clockwise, QTransform clockwise
    return placed.map(path);
}

/// An arrow with a head at both ends.
QPainterPath doubleArrow(QPointF from, QPointF to, qreal shaft, qreal head, qreal headLength)
{
    const QLineF axis(from, to);
    const qreal length = axis.length();
    QPainterPath path = polygon({{0, 0}, {headLength, -head / 2}, {headLength, -shaft / 2},
                                 {length - headLength, -shaft / 2}, {length - headLength, -head / 2}, {length, 0},
                                 {length - headLength, head / 2}, {length - headLength, shaft / 2},
                                 {headLength, shaft / 2}, {headLength, head / 2}});
    QTransform placed;
    placed.translate(from.x(), from.y());
    placed.rotate(-axis.angle());
    return placed.map(path);
}

/// A curved arrow: `centreLine` drawn `width` wide with a head at its end.
QPainterPath curvedArrow(const QPainterPath& centreLine, qreal width, qreal head, qreal headLength)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPointF tip = centreLine.pointAtPercent(1.0);
    const qreal angle = centreLine.angleAtPercent(1.0);
    QPainterPath arrowHead = polygon({{0, -head / 2}, {headLength, 0}, {0, head / 2}});
    QTransform placed;
    placed.translate(tip.x(), tip.y());
    placed.rotate(-angle);
    return stroker.createStroke(centreLine).united(placed.map(arrowHead)).simplified();
}

QPainterPath plusShape(QPointF centre, qreal size, qreal bar)
{
    const qreal h = size / 2;
    const qreal b = bar / 2;
    QPainterPath path = polygon({{-b, -h}, {b, -h}, {b, -b}, {h, -b}, {h, b}, {b, b}, {b, h}, {-b, h}, {-b, b},
                                 {-h, b}, {-h, -b}, {-b, -b}});
    return path.translated(centre);
}

QPainterPath crossShape(QPointF centre, qreal size, qreal bar)
{
    QTransform turned;
    turned.translate(centre.x(), centre.y());
    turned.rotate(45);
    // The diagonal of the turned plus is longer; shrink it to the same reach.
    return turned.map(plusShape({0, 0}, size * 1.25, bar));
}

QPainterPath star(QPointF centre, qreal outer, qreal inner)
{
    QPolygonF points;
    for (int corner = 0; corner < 10; ++corner) {
        const qreal radius = corner % 2 == 0 ? outer : inner;
        const qreal angle = qDegreesToRadians(-90.0 + corner * 36.0);
        points << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

/// A sheet of paper with a folded corner; `lines` adds a few lines of text.
void page(QPainter& p, const QRectF& r, bool lines = true)
{
    constexpr qreal fold = 6;
    draw(p, polygon({r.topLeft(), {r.right() - fold, r.top()}, {r.right(), r.top() + fold}, r.bottomRight(),
                     r.bottomLeft()}),
         Paper);
    draw(p, polygon({{r.right() - fold, r.top()}, {r.right() - fold, r.top() + fold}, {r.right(), r.top() + fold}}),
         PaperShade);
    if (!lines)
        return;
    for (qreal y = r.top() + fold + 4; y < r.bottom() - 3; y += 4)
        strokeLine(p, {r.left() + 4, y}, {r.right() - 4, y}, TextLine, 1.5);
}

/// A table: a light grid of `cols` × `rows` cells whose first row is the blue header.
/// `highlightCol` fills one column (0-based) with `highlight`.
void table(QPainter& p, const QRectF& r, int cols, int rows, int highlightCol = -1, const Tone& highlight = Yellow)
{
    // Inner lines fall on odd coordinates, like the outline, so they stay sharp at 16 px.
    auto at = [](qreal start, qreal span, int idx, int count) {
        return start + std::round(span * idx / count / 2) * 2;
    };
    drawRect(p, r, Paper);
    p.setPen(Qt::NoPen);
    const qreal headerBottom = at(r.top(), r.height(), 1, rows);
    if (highlightCol >= 0) {
        p.setBrush(highlight.fill);
        p.drawRect(QRectF(QPointF(at(r.left(), r.width(), highlightCol, cols), headerBottom),
                          QPointF(at(r.left(), r.width(), highlightCol + 1, cols), r.bottom())));
    }
    p.setBrush(Blue.fill);
    p.drawRect(QRectF(r.topLeft(), QPointF(r.right(), headerBottom)));
    for (int rowIdx = 1; rowIdx < rows; ++rowIdx) {
        const qreal y = at(r.top(), r.height(), rowIdx, rows);
        strokeLine(p, {r.left(), y}, {r.right(), y}, Paper.edge, edge());
    }
    for (int colIdx = 1; colIdx < cols; ++colIdx) {
        const qreal x = at(r.left(), r.width(), colIdx, cols);
        strokeLine(p, {x, r.top()}, {x, r.bottom()}, Paper.edge, edge());
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Paper.edge, edge(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(r);
}

/// One record of a table: a strip of three cells.
void row(QPainter& p, const QRectF& r)
{
    drawRect(p, r, Paper);
    const qreal third = std::round(r.width() / 3 / 2) * 2;
    strokeLine(p, {r.left() + third, r.top()}, {r.left() + third, r.bottom()}, Paper.edge);
    strokeLine(p, {r.right() - third, r.top()}, {r.right() - third, r.bottom()}, Paper.edge);
}

/// A window: a light frame under a blue title bar.
void window(QPainter& p, const QRectF& r)
{
    drawRect(p, r, Paper);
    p.setPen(Qt::NoPen);
    p.setBrush(Blue.fill);
    p.drawRect(QRectF(r.topLeft(), QPointF(r.right(), r.top() + 5)));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Blue.edge, edge(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(r);
    strokeLine(p, {r.left(), r.top() + 5}, {r.right(), r.top() + 5}, Blue.edge);
}

void magnifier(QPainter& p, QPointF centre, qreal radius)
{
    QPainterPath handle(centre);
    handle.lineTo(centre + QPointF(radius * 1.75, radius * 1.75));
    outlinedLine(p, handle, Brown, radius * 0.55);
    drawEllipse(p, centre, radius, radius, Grey);
    drawEllipse(p, centre, radius * 0.68, radius * 0.68, Glass);
    QPainterPath shine;
    shine.arcMoveTo(QRectF(centre.x() - radius * 0.4, centre.y() - radius * 0.4, radius * 0.8, radius * 0.8), 100);
    shine.arcTo(QRectF(centre.x() - radius * 0.4, centre.y() - radius * 0.4, radius * 0.8, radius * 0.8), 100, 70);
    stroke(p, shine, Qt::white, 1.5);
}

/// A pencil lying with its point at `tip`, its body running off at `angle` degrees
/// (counter-clockwise from the 3 o'clock direction, as QLineF counts them).
void pencil(QPainter& p, QPointF tip, qreal angle, qreal length)
{
    p.save();
    p.translate(tip);
    p.rotate(-angle);
    constexpr qreal w = 3;
    draw(p, polygon({{0, 0}, {6, -w}, {6, w}}), Wood);
    draw(p, polygon({{0, 0}, {2.4, -1.2}, {2.4, 1.2}}), Tone{Wood.edge, Wood.edge}, 1);
    drawRect(p, QRectF(QPointF(6, -w), QPointF(length - 4, w)), Orange);
    drawRect(p, QRectF(QPointF(length - 4, -w), QPointF(length, w)), Red);
    p.restore();
}

/// The tray documents go into and come out of.
void tray(QPainter& p)
{
    draw(p, polygon({{3, 17}, {9, 17}, {11, 22}, {21, 22}, {23, 17}, {29, 17}, {29, 29}, {3, 29}}), Grey);
}

/// A database: a cylinder with two bands.
void cylinder(QPainter& p, const QRectF& r, const Tone& side, const Tone& top)
{
    const qreal capHeight = r.width() * 0.36;
    const QRectF topCap(r.left(), r.top(), r.width(), capHeight);
    const QRectF bottomCap(r.left(), r.bottom() - capHeight, r.width(), capHeight);
    QPainterPath body;
    body.moveTo(r.left(), topCap.center().y());
    body.lineTo(r.left(), bottomCap.center().y());
    body.arcTo(bottomCap, 180, 180);
    body.lineTo(r.right(), topCap.center().y());
    body.arcTo(topCap, 0, 180);
    body.closeSubpath();
    draw(p, body, side);
    const qreal span = bottomCap.center().y() - topCap.center().y();
    for (int band = 1; band <= 2; ++band) {
        QPainterPath arc;
        const QRectF cap = topCap.translated(0, span * band / 3);
        arc.arcMoveTo(cap, 180);
        arc.arcTo(cap, 180, 180);
        stroke(p, arc, side.edge, edge() * 0.75);
    }
    drawEllipse(p, topCap.center(), r.width() / 2, capHeight / 2, top);
}

/// An eye, crossed out: something is not shown.
void eye(QPainter& p, QPointF centre, qreal width)
{
    const qreal half = width / 2;
    QPainterPath lens({centre.x() - half, centre.y()});
    lens.quadTo(centre.x(), centre.y() - half * 1.25, centre.x() + half, centre.y());
    lens.quadTo(centre.x(), centre.y() + half * 1.25, centre.x() - half, centre.y());
    draw(p, lens, Paper);
    drawEllipse(p, centre, half * 0.42, half * 0.42, Blue);
    p.setPen(Qt::NoPen);
    p.setBrush(Blue.edge);
    p.drawEllipse(centre, half * 0.16, half * 0.16);
    QPainterPath slash({centre.x() - half * 0.6, centre.y() + half * 0.7});
    slash.lineTo(centre.x() + half * 0.6, centre.y() - half * 0.7);
    outlinedLine(p, slash, Red, 1.75);
}

/// Letters on a light plate: text stays readable whatever the palette behind it.
void letters(QPainter& p, const QRectF& plate, const QString& text, int pixelSize, Qt::Alignment align)
{
    drawRect(p, plate, Paper, 2.5);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Ink);
    p.drawText(plate.adjusted(1, 0, -1, 0), align, text);
}

// ---- the pictures -------------------------------------------------------------

void drawNew(QPainter& p)
{
    page(p, QRectF(9, 3, 18, 26), false);
    draw(p, star({10, 10}, 8.5, 3.6), Yellow);
}

void drawOpen(QPainter& p)
{
    draw(p, polygon({{3, 6}, {12, 6}, {15, 9}, {27, 9}, {27, 27}, {3, 27}}), FolderBack);
    page(p, QRectF(7, 5, 16, 14), false);
    draw(p, polygon({{9, 14}, {31, 14}, {26, 27}, {3, 27}}), Folder);
}

void drawRecent(QPainter& p)
{
    drawEllipse(p, {16, 16}, 14, 14, Blue);
    drawEllipse(p, {16, 16}, 10, 10, Paper);
    QPainterPath hands({16, 9});
    hands.lineTo(16, 16);
    hands.lineTo(21, 19);
    stroke(p, hands, QColor(0x2f353b), 2.2);
}

void drawStructure(QPainter& p)
{
    table(p, QRectF(3, 3, 22, 22), 3, 3);
    pencil(p, {15, 29}, 45, 20);
}

void drawSaveAs(QPainter& p)
{
    draw(p, polygon({{3, 3}, {21, 3}, {25, 7}, {25, 25}, {3, 25}}), Blue);
    drawRect(p, QRectF(8, 3, 12, 8), Grey);
    p.fillRect(QRectF(15, 5, 3, 4), Grey.edge);
    drawRect(p, QRectF(7, 15, 14, 10), Paper);
    pencil(p, {17, 30}, 45, 18);
}

void drawImport(QPainter& p)
{
    tray(p);
    draw(p, blockArrow({16, 2}, {16, 21}, 7, 16, 9), Green);
}

void drawExport(QPainter& p)
{
    tray(p);
    draw(p, blockArrow({16, 21}, {16, 2}, 7, 16, 9), Orange);
}

void drawImportFromServer(QPainter& p)
{
    cylinder(p, QRectF(3, 3, 17, 26), Steel, SteelTop);
    draw(p, blockArrow({24, 7}, {24, 30}, 5, 13, 8), Green);
}

void drawExportToServer(QPainter& p)
{
    cylinder(p, QRectF(3, 3, 17, 26), Steel, SteelTop);
    draw(p, blockArrow({24, 30}, {24, 5}, 5, 13, 8), Orange);
}

void drawFind(QPainter& p)
{
    magnifier(p, {13, 13}, 10);
}

void drawPrintPreview(QPainter& p)
{
    page(p, QRectF(3, 3, 20, 26));
    magnifier(p, {20, 19}, 7);
}

void drawCut(QPainter& p)
{
    auto blade = [&](QPointF from, QPointF tip) {
        const QLineF axis(from, tip);
        QTransform placed;
        placed.translate(from.x(), from.y());
        placed.rotate(-axis.angle());
        draw(p, placed.map(polygon({{0, -2.6}, {axis.length() * 0.55, -2.6}, {axis.length(), 0}, {0, 2.6}})),
             Grey);
    };
    blade({9, 24}, {22, 2});
    blade({23, 24}, {10, 2});
    auto ring = [&](QPointF centre) {
        QPainterPath path;
        path.addEllipse(centre, 5.5, 5.5);
        path.addEllipse(centre, 2.5, 2.5);
        path.setFillRule(Qt::OddEvenFill);
        draw(p, path, Red);
    };
    ring({8, 25});
    ring({24, 25});
    drawEllipse(p, {16, 13.5}, 1.6, 1.6, Tone{Grey.edge, Grey.edge});
}

void drawCopy(QPainter& p)
{
    page(p, QRectF(3, 3, 16, 20));
    page(p, QRectF(11, 9, 16, 20));
}

void drawPaste(QPainter& p)
{
    drawRect(p, QRectF(5, 5, 22, 24), Brown, 2);
    page(p, QRectF(9, 9, 14, 17));
    drawRect(p, QRectF(10, 2, 12, 6), Grey, 1.5);
}

void drawAppIns(QPainter& p)
{
    row(p, QRectF(3, 7, 24, 10));
    draw(p, plusShape({23, 23}, 14, 5), Green);
}

void drawDelete(QPainter& p)
{
    row(p, QRectF(3, 7, 24, 10));
    draw(p, crossShape({23, 23}, 13, 5), Red);
}

void drawRecall(QPainter& p)
{
    QPainterPath line({26, 28});
    line.cubicTo(28, 14, 19, 7, 11, 12);
    draw(p, curvedArrow(line, 5.5, 15, 9), Blue);
}

void drawCascade(QPainter& p)
{
    window(p, QRectF(3, 3, 18, 15));
    window(p, QRectF(7, 8, 18, 15));
    window(p, QRectF(11, 13, 18, 16));
}

void drawTileHorizontally(QPainter& p)
{
    window(p, QRectF(3, 3, 26, 12));
    window(p, QRectF(3, 17, 26, 12));
}

void drawTileVertically(QPainter& p)
{
    window(p, QRectF(3, 3, 12, 26));
    window(p, QRectF(17, 3, 12, 26));
}

void drawNextWindow(QPainter& p)
{
    draw(p, blockArrow({3, 16}, {29, 16}, 9, 21, 12), Blue);
}

void drawPriorWindow(QPainter& p)
{
    draw(p, blockArrow({29, 16}, {3, 16}, 9, 21, 12), Blue);
}

void drawFilter(QPainter& p)
{
    draw(p, polygon({{3, 4}, {29, 4}, {19, 16}, {19, 26}, {13, 30}, {13, 16}}), Blue);
}

void drawSort(QPainter& p)
{
    letters(p, QRectF(2, 2, 17, 28), QStringLiteral("A\nZ"), 12, Qt::AlignCenter);
    draw(p, blockArrow({25, 3}, {25, 30}, 4.5, 11, 8), Blue);
}

void chartBars(QPainter& p)
{
    QPainterPath axes({3, 3});
    axes.lineTo(3, 29);
    axes.lineTo(29, 29);
    stroke(p, axes, Grey.edge, edge(), Qt::SquareCap);
    drawRect(p, QRectF(7, 17, 5, 12), Blue);
    drawRect(p, QRectF(15, 11, 5, 18), Green);
    drawRect(p, QRectF(23, 5, 5, 24), Orange);
}

void drawStat(QPainter& p)
{
    chartBars(p);
}

void drawStatEx(QPainter& p)
{
    chartBars(p);
    QPainterPath trend({5, 14});
    trend.lineTo(13, 8);
    trend.lineTo(19, 11);
    trend.lineTo(29, 2);
    outlinedLine(p, trend, Red, 2.5);
}

void drawOptions(QPainter& p)
{
    constexpr int teeth = 8;
    constexpr qreal outer = 14.5;
    constexpr qreal inner = 10.5;
    const QPointF centre(16, 16);
    QPolygonF outline;
    for (int toothIdx = 0; toothIdx < teeth; ++toothIdx) {
        const qreal base = 360.0 / teeth * toothIdx;
        for (const auto& [offset, radius] : {std::pair{-16.0, inner}, {-9.0, outer}, {9.0, outer}, {16.0, inner}}) {
            const qreal angle = qDegreesToRadians(base + offset);
            outline << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        }
    }
    QPainterPath gear;
    gear.addPolygon(outline);
    gear.closeSubpath();
    gear.addEllipse(centre, 4.5, 4.5);
    gear.setFillRule(Qt::OddEvenFill);
    draw(p, gear, Grey);
}

void drawHelp(QPainter& p)
{
    drawEllipse(p, {16, 16}, 14, 14, Blue);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(21);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, QStringLiteral("?"));
}

void drawExecuteSql(QPainter& p)
{
    draw(p, polygon({{8, 4}, {28, 16}, {8, 28}}), Green);
}

void drawCloseFile(QPainter& p)
{
    page(p, QRectF(4, 3, 20, 26));
    draw(p, crossShape({23, 23}, 12, 4.5), Red);
}

void drawClose(QPainter& p)
{
    drawRect(p, QRectF(3, 3, 15, 26), Brown);
    drawEllipse(p, {14, 17}, 1.5, 1.5, Tone{Gold.fill, Brown.edge});
    draw(p, blockArrow({12, 16}, {31, 16}, 6, 15, 8), Green);
}

void drawPack(QPainter& p)
{
    draw(p, blockArrow({16, 1}, {16, 13}, 5, 14, 7), Blue);
    draw(p, blockArrow({16, 31}, {16, 19}, 5, 14, 7), Blue);
    drawRect(p, QRectF(3, 14, 26, 4), Grey);
}

void drawGoTo(QPainter& p)
{
    const QRectF grid(11, 3, 18, 26);
    drawRect(p, grid, Paper);
    p.setPen(Qt::NoPen);
    p.setBrush(Yellow.fill);
    p.drawRect(QRectF(11, 11, 18, 10));
    strokeLine(p, {11, 11}, {29, 11}, Paper.edge);
    strokeLine(p, {11, 21}, {29, 21}, Paper.edge);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Paper.edge, edge()));
    p.drawRect(grid);
    draw(p, blockArrow({1, 16}, {16, 16}, 5, 13, 7), Green);
}

void drawSetCodePage(QPainter& p)
{
    letters(p, QRectF(2, 5, 28, 22), QStringLiteral("Aa"), 16, Qt::AlignCenter);
}

void lockBody(QPainter& p)
{
    drawRect(p, QRectF(6, 14, 20, 15), Gold, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(Gold.edge);
    p.drawEllipse(QPointF(16, 20), 2.2, 2.2);
    p.drawRect(QRectF(15, 20, 2, 5));
}

void drawEncrypt(QPainter& p)
{
    QPainterPath shackle({10, 15});
    shackle.lineTo(10, 10);
    shackle.arcTo(QRectF(10, 4, 12, 12), 180, -180);
    shackle.lineTo(22, 15);
    outlinedLine(p, shackle, Grey, 3.5);
    lockBody(p);
}

void drawDecrypt(QPainter& p)
{
    // The shackle is raised out of the body and swung to the right.
    QPainterPath shackle({22, 15});
    shackle.lineTo(22, 8);
    shackle.arcTo(QRectF(22, 2, 8, 12), 180, -180);
    shackle.lineTo(30, 11);
    outlinedLine(p, shackle, Grey, 3.5);
    lockBody(p);
}

void drawMarkColumn(QPainter& p)
{
    table(p, QRectF(3, 4, 26, 24), 3, 4, 1, Orange);
}

void drawHideColumn(QPainter& p)
{
    table(p, QRectF(1, 3, 8, 26), 1, 4);
    eye(p, {20, 16}, 23);
}

void drawAdjustColumnWidth(QPainter& p)
{
    drawRect(p, QRectF(2, 5, 4, 22), Grey);
    drawRect(p, QRectF(26, 5, 4, 22), Grey);
    draw(p, doubleArrow({7, 16}, {25, 16}, 5, 13, 7), Blue);
}

void drawTable(QPainter& p)
{
    table(p, QRectF(3, 5, 26, 22), 3, 4);
}

void drawBlob(QPainter& p)
{
    drawRect(p, QRectF(2, 5, 28, 22), Grey);
    p.setPen(Qt::NoPen);
    p.setBrush(Glass.fill);
    p.drawRect(QRectF(5, 8, 22, 16));
    p.setBrush(Yellow.fill);
    p.drawEllipse(QPointF(21, 12.5), 2.6, 2.6);
    p.setBrush(Green.fill);
    QPainterPath hills = polygon({{5, 24}, {5, 20}, {11, 13}, {16, 19}, {19, 16}, {27, 23}, {27, 24}});
    p.drawPath(hills);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Green.edge, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath ridge({5, 20});
    ridge.lineTo(11, 13);
    ridge.lineTo(16, 19);
    ridge.lineTo(19, 16);
    ridge.lineTo(27, 23);
    p.drawPath(ridge);
}

void drawApplication(QPainter& p)
{
    cylinder(p, QRectF(2, 2, 21, 27), Blue, Tone{QColor(0x8dbbec), Blue.edge});
    table(p, QRectF(13, 15, 17, 14), 2, 3);
}

void drawDocument(QPainter& p)
{
    page(p, QRectF(6, 3, 20, 26));
}

using Artwork = void (*)(QPainter&);

/// One picture: its name and its drawing.
struct Picture {
    const char* name;
    Artwork draw;
};

const Picture Pictures[] = {
    {"acNew", drawNew},
    {"acOpen", drawOpen},
    {"recent", drawRecent},
    {"acStructure", drawStructure},
    {"acSaveAs", drawSaveAs},
    {"acImport", drawImport},
    {"acExport", drawExport},
    {"acImportFromServer", drawImportFromServer},
    {"acExportToServer", drawExportToServer},
    {"acFindDialog", drawFind},
    {"acPrintPreview", drawPrintPreview},
    {"acCut", drawCut},
    {"acCopy", drawCopy},
    {"acPaste", drawPaste},
    {"acAppIns", drawAppIns},
    {"acDelete", drawDelete},
    {"acRecall", drawRecall},
    {"acCascade", drawCascade},
    {"acTileHor", drawTileHorizontally},
    {"acTileVert", drawTileVertically},
    {"acNextWindow", drawNextWindow},
    {"acPriorWindow", drawPriorWindow},
    {"acFilter", drawFilter},
    {"acSort", drawSort},
    {"acStatEx", drawStatEx},
    {"acStat", drawStat},
    {"acOptions", drawOptions},
    {"acHelp", drawHelp},
    {"acExecuteSQL", drawExecuteSql},
    {"acCloseFile", drawCloseFile},
    {"acClose", drawClose},
    {"acPack", drawPack},
    {"acGoTo", drawGoTo},
    {"acSetCP", drawSetCodePage},
    {"acEncrypt", drawEncrypt},
    {"acDecrypt", drawDecrypt},
    {"acMarkColumn", drawMarkColumn},
    {"acHideColumn", drawHideColumn},
    {"acAdjustColW", drawAdjustColumnWidth},
    {"table", drawTable},
    {"blob", drawBlob},
    {"application", drawApplication},
    {"document", drawDocument}, // any name without a picture of its own
};

/// The sizes every picture is painted at, in pixels; the application's picture also
/// serves the logo and the about box, so it gets large ones too.
constexpr int Sizes[] = {16, 24, 32, 48, 64};
constexpr int LargeSizes[] = {128, 256};

QImage paint(Artwork artwork, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(side / Grid, side / Grid);
    t_edge = edgeFor(side);
    artwork(p);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    // Letters need fonts, and fonts need an application; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: paint_icons <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    int written = 0;
    auto write = [&](const Picture& picture, int side) {
        const QString sizeFolder = QString::number(side);
        if (!folder.mkpath(sizeFolder))
            return false;
        const QString file = folder.filePath(sizeFolder + u'/' + QLatin1String(picture.name) + QStringLiteral(".png"));
        if (!paint(picture.draw, side).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write '%s'\n", qPrintable(file));
            return false;
        }
        ++written;
        return true;
    };
    for (const Picture& picture : Pictures) {
        for (int side : Sizes)
            if (!write(picture, side))
                return 1;
        if (QLatin1String(picture.name) == QLatin1String("application"))
            for (int side : LargeSizes)
                if (!write(picture, side))
                    return 1;
    }
    std::printf("%d pictures written to %s\n", written, qPrintable(folder.absolutePath()));
    return 0;
}
