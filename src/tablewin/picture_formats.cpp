/*
 * Recognises the five picture formats by their first bytes, maps extensions to Qt format names,
 * reads "Description|patterns" filters and fits file names to them, and encodes pictures. Pictures
 * go through QImageWriter except GIF, which is built by hand: reduceColours turns the picture into
 * a palette and one palette entry per pixel, lzwCompress packs those entries into variable-width
 * codes through CodeWriter, and encodeGif wraps the result in the GIF header, colour table,
 * optional transparency block and length-prefixed data blocks. JPEG and bitmap pictures with an
 * alpha channel are first flattened onto white.
 */
#include "tablewin/picture_formats.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

namespace dorvak::tablewin {

namespace {

// --- GIF writing ------------------------------------------------------------

/// Packs LZW codes of varying width, lowest bit first, as GIF wants them.
class CodeWriter {
public:
    // `code` must fit in `bits`; after each call fewer than 8 bits stay pending, so a 12-bit code
    // never needs more than 19 of the 32. Example: put(4, 3) then put(5, 3) leaves 4 | 5 << 3 = 44
    // in six pending bits and writes nothing yet.
    void put(unsigned code, int bits)
    {
        m_pending |= static_cast<uint32_t>(code) << m_pendingBits;
        m_pendingBits += bits;
        while (m_pendingBits >= 8) {
            m_bytes.push_back(static_cast<char>(m_pending & 0xFF));
            m_pending >>= 8;
            m_pendingBits -= 8;
        }
    }
    std::string finish()
    {
        // The last partial byte is written with its unused high bits zero.
        if (m_pendingBits > 0)
            m_bytes.push_back(static_cast<char>(m_pending & 0xFF));
        m_pending = 0;
        m_pendingBits = 0;
        return std::move(m_bytes);
    }

private:
    std::string m_bytes;
    uint32_t m_pending = 0;
    int m_pendingBits = 0;
};

/// The LZW stream of a GIF image: `indexes` are palette entries below 1 << minCodeSize.
std::string lzwCompress(const std::vector<uint8_t>& indexes, int minCodeSize)
{
    constexpr unsigned MaxCode = 4096; // codes are at most 12 bits wide
    // Example: with minCodeSize 2, the clear code is 4, the end code is 5, the first new entry is
    // 6 and codes start 3 bits wide.
    const unsigned clearCode = 1u << minCodeSize;
    const unsigned endCode = clearCode + 1;
    CodeWriter out;
    // A prefix code is below 4096 and an index below 256, so the shifted key is unique for each
    // pair.
    std::unordered_map<uint32_t, uint16_t> dictionary; // (prefix code << 8 | index) -> code
    dictionary.reserve(MaxCode);
    int codeSize = minCodeSize + 1;
    unsigned nextCode = endCode + 1;
    // A reader needs a clear code first to set up its table; empty input gets only the clear and
    // end codes.
    out.put(clearCode, codeSize);
    if (indexes.empty()) {
        out.put(endCode, codeSize);
        return out.finish();
    }
    // A single palette entry is its own code, so the first index serves as the first prefix.
    unsigned prefix = indexes.front();
    for (size_t pos = 1; pos < indexes.size(); ++pos) {
        const uint8_t index = indexes[pos];
        const uint32_t key = (static_cast<uint32_t>(prefix) << 8) | index;
        const auto found = dictionary.find(key);
        if (found != dictionary.end()) {
            prefix = found->second;
            continue;
        }
        // The longest known string ends here: its code goes out at the width in use before the new
        // entry is counted.
        out.put(prefix, codeSize);
        // Example with minCodeSize 2: entries 6, 7 and 8 are added, and once 8 exists nextCode is
        // 9, which exceeds 1 << 3, so codes widen to 4 bits.
        if (nextCode < MaxCode) {
            dictionary.emplace(key, static_cast<uint16_t>(nextCode++));
            // The reader adds each entry one code later than we do, so it widens
            // its codes after the entry 1 << codeSize exists here.
            if (nextCode > (1u << codeSize) && codeSize < 12)
                ++codeSize;
        } else {
            // The table is full at 4096 entries: a clear code at the current width tells the
            // reader to start over, and this pair gets no entry.
            out.put(clearCode, codeSize);
            dictionary.clear();
            codeSize = minCodeSize + 1;
            nextCode = endCode + 1;
        }
        // The unmatched index starts the next string.
        prefix = index;
    }
    out.put(prefix, codeSize);
    out.put(endCode, codeSize);
    return out.finish();
}

/// Palette entries per pixel for a GIF: the picture's own colours when there are
/// 256 or fewer, else Qt's dithered reduction. Pixels less than half opaque take
/// the entry `transparent` (-1 when there are none).
void reduceColours(const QImage& image, QList<QRgb>& palette, std::vector<uint8_t>& indexes, int& transparent)
{
    const int width = image.width();
    const int height = image.height();
    // The product is taken in size_t so that large pictures cannot overflow int.
    indexes.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    transparent = -1;
    auto isClear = [](QRgb pixel) { return qAlpha(pixel) < 128; };

    bool hasClear = false;
    bool exact = true;
    std::unordered_map<QRgb, int> lookup;
    palette.clear();
    // The first pass collects distinct colours and stops at the 257th; the `exact` test in the
    // outer loop ends the remaining rows too.
    for (int y = 0; y < height && exact; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (isClear(line[x])) {
                hasClear = true;
                continue;
            }
            // Alpha is forced to full, so colours that differ only in partial opacity share one
            // entry.
            const QRgb opaque = line[x] | 0xFF000000u;
            if (lookup.count(opaque))
                continue;
            if (lookup.size() >= 256) {
                exact = false;
                break;
            }
            lookup.emplace(opaque, static_cast<int>(palette.size()));
            palette.append(opaque);
        }
    }
    // The exact palette must also leave room for the transparent entry: 256 colours plus clear
    // pixels make 257, which takes the dithered path.
    if (exact && palette.size() + (hasClear ? 1 : 0) <= 256) {
        if (hasClear) {
            transparent = static_cast<int>(palette.size());
            palette.append(0);
        }
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                // Clear pixels take the transparent entry and every other pixel takes its colour's
                // entry from the first pass.
                indexes[static_cast<size_t>(y) * width + x] =
                    static_cast<uint8_t>(isClear(line[x]) ? transparent : lookup.at(line[x] | 0xFF000000u));
            }
        }
        return;
    }

    // Converting to RGB32 first drops alpha, so the dithered reduction sees only colour; clear
    // pixels are reassigned at the end.
    const QImage reduced = image.convertToFormat(QImage::Format_RGB32)
                               .convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither | Qt::PreferDither);
    palette = reduced.colorTable();
    std::vector<size_t> uses(static_cast<size_t>(palette.size()), 0);
    for (int y = 0; y < height; ++y) {
        const uchar* line = reduced.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            indexes[static_cast<size_t>(y) * width + x] = line[x];
            ++uses[line[x]];
        }
    }
    if (!hasClear)
        return;
    if (palette.size() < 256) {
        transparent = static_cast<int>(palette.size());
        palette.append(0);
    } else {
        // No entry is free: the least used colour gives way to its nearest neighbour.
        transparent = static_cast<int>(std::min_element(uses.begin(), uses.end()) - uses.begin());
        const QRgb gone = palette[transparent];
        int nearest = transparent == 0 ? 1 : 0;
        long best = std::numeric_limits<long>::max();
        for (int i = 0; i < palette.size(); ++i) {
            if (i == transparent)
                continue;
            const long dr = qRed(palette[i]) - qRed(gone);
            const long dg = qGreen(palette[i]) - qGreen(gone);
            const long db = qBlue(palette[i]) - qBlue(gone);
            const long distance = dr * dr + dg * dg + db * db;
            if (distance < best) {
                best = distance;
                nearest = i;
            }
        }
        for (uint8_t& index : indexes)
            if (index == transparent)
                index = static_cast<uint8_t>(nearest);
    }
    // Whatever entry dithering gave them, all clear pixels end up on the transparent entry.
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if (isClear(line[x]))
                indexes[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(transparent);
    }
}

// GIF stores 16-bit values low byte first; callers pass values up to 0xFFFF.
void putWord(QByteArray& out, int value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

/// A GIF89a file of one image, with a transparent entry when the picture has clear pixels.
QByteArray encodeGif(const QImage& source)
{
    // ARGB32 lets reduceColours read every scanline as QRgb values.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    // GIF sizes are 16-bit fields; an empty or larger picture yields an empty array.
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF)
        return {};
    QList<QRgb> palette;
    std::vector<uint8_t> indexes;
    int transparent = -1;
    reduceColours(image, palette, indexes, transparent);

    // bits is the smallest power with room for the palette, at least 1. Example: 5 colours give
    // bits 3, a table of 8 entries padded with black.
    int bits = 1; // the colour table holds 1 << bits entries
    while ((1 << bits) < palette.size())
        ++bits;
    // GIF does not allow an LZW minimum code size below 2, so a two-colour picture with bits 1
    // still uses 2.
    const int minCodeSize = std::max(2, bits);

    QByteArray out("GIF89a");
    putWord(out, width);
    putWord(out, height);
    // Example: bits 3 gives 0x80 | 0x20 | 0x02 = 0xA2, declaring a global table of 8 entries.
    out.append(static_cast<char>(0x80 | ((bits - 1) << 4) | (bits - 1))); // global table, its size
    out.append('\0');                                                     // background entry
    out.append('\0');                                                     // square pixels
    for (int i = 0; i < (1 << bits); ++i) {
        const QRgb colour = i < palette.size() ? palette[i] : 0;
        out.append(static_cast<char>(qRed(colour)));
        out.append(static_cast<char>(qGreen(colour)));
        out.append(static_cast<char>(qBlue(colour)));
    }
    if (transparent >= 0) {
        // Graphic control extension: no delay, transparent entry given.
        const char control[] = {'\x21', '\xF9', '\x04', '\x01', '\0', '\0', static_cast<char>(transparent), '\0'};
        out.append(control, sizeof control);
    }
    out.append('\x2C'); // image descriptor: the whole screen, no local table, not interlaced
    putWord(out, 0);
    putWord(out, 0);
    putWord(out, width);
    putWord(out, height);
    out.append('\0');
    out.append(static_cast<char>(minCodeSize));
    const std::string data = lzwCompress(indexes, minCodeSize);
    // Each data sub-block is at most 255 bytes and preceded by its length: 600 bytes go out as
    // 255, 255 and 90.
    for (size_t pos = 0; pos < data.size(); pos += 255) {
        const size_t length = std::min<size_t>(255, data.size() - pos);
        out.append(static_cast<char>(length));
        out.append(data.data() + pos, static_cast<qsizetype>(length));
    }
    out.append('\0'); // end of the image data
    // File trailer.
    out.append('\x3B');
    return out;
}

} // namespace

QByteArray GetGraphicClassByExt(const QString& extension)
{
    QString ext = extension.toLower();
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    if (ext == QLatin1String("png"))
        return QByteArrayLiteral("PNG");
    if (ext == QLatin1String("gif"))
        return QByteArrayLiteral("GIF");
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return QByteArrayLiteral("JPEG");
    if (ext == QLatin1String("ico"))
        return QByteArrayLiteral("ICO");
    // Empty and unknown extensions land here.
    return QByteArrayLiteral("BMP");
}

QByteArray pictureFormatOf(const QByteArray& bytes)
{
    // The guard also makes the first four byte reads below valid.
    if (bytes.size() <= 4)
        return {};
    auto at = [&](int i) { return static_cast<uint8_t>(bytes[i]); };
    if (at(0) == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G')
        return QByteArrayLiteral("PNG");
    if (bytes.startsWith("GIF"))
        return QByteArrayLiteral("GIF");
    if (at(0) == 0xFF && at(1) == 0xD8)
        return QByteArrayLiteral("JPEG");
    // An icon file begins with a zero reserved word followed by type 1.
    if (at(0) == 0 && at(1) == 0 && at(2) == 1)
        return QByteArrayLiteral("ICO");
    if (bytes.startsWith("BM"))
        return QByteArrayLiteral("BMP");
    return {};
}

QList<FileFilter> parseFileFilter(const QString& filter)
{
    QList<FileFilter> entries;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Entries come in description and pattern pairs; a trailing description without patterns is
    // dropped, so "A|*.a|B" yields one entry.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter entry;
        entry.description = parts[i].trimmed();
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!pattern.trimmed().isEmpty())
                entry.patterns.append(pattern.trimmed());
        entries.append(entry);
    }
    return entries;
}

QStringList qtNameFilters(const QString& filter)
{
    QStringList result;
    // Entries keep the order and positions of parseFileFilter, which selectedFilterIndex relies on
    // when it matches the dialog's choice.
    for (const FileFilter& entry : parseFileFilter(filter))
        result.append(entry.description + QStringLiteral(" (") + entry.patterns.join(QLatin1Char(' ')) +
                      QLatin1Char(')'));
    return result;
}

QString CorrectFileName(const QString& fileName, const QString& filter, int filterIndex)
{
    const QList<FileFilter> entries = parseFileFilter(filter);
    // An empty name or an index outside the entries leaves the name unchanged.
    if (fileName.isEmpty() || filterIndex < 0 || filterIndex >= entries.size())
        return fileName;
    QStringList extensions;
    // Only "*.ext" patterns with a literal extension count; "*.*" and "*.jp?" are skipped.
    for (const QString& pattern : entries[filterIndex].patterns) {
        if (!pattern.startsWith(QLatin1String("*.")))
            continue;
        const QString ext = pattern.mid(2).toLower();
        if (!ext.isEmpty() && !ext.contains(QLatin1Char('*')) && !ext.contains(QLatin1Char('?')))
            extensions.append(ext);
    }
    if (extensions.isEmpty())
        return fileName; // "*.*" and the like take any name
    const QString suffix = QFileInfo(fileName).suffix();
    // Extensions are compared case-insensitively, so "photo.PNG" is kept under "*.png".
    if (!suffix.isEmpty() && extensions.contains(suffix.toLower()))
        return fileName;
    // QFileInfo's suffix follows the last dot, so "photo.png" loses ".png" and becomes "photo.bmp"
    // under a bitmap entry.
    QString base = suffix.isEmpty() ? fileName : fileName.left(fileName.size() - suffix.size() - 1);
    // A name ending in a dot has an empty suffix: "photo." becomes "photo.bmp", not "photo..bmp".
    if (base.endsWith(QLatin1Char('.')))
        base.chop(1);
    return base + QLatin1Char('.') + extensions.first();
}

QByteArray encodePicture(const QImage& image, const QByteArray& format)
{
    if (image.isNull())
        return {};
    if (format == "GIF")
        return encodeGif(image);
    QImage picture = image;
    if ((format == "JPEG" || format == "BMP") && picture.hasAlphaChannel()) {
        // Neither keeps transparency: clear pixels become white, not black.
        QImage flat(picture.size(), QImage::Format_RGB32);
        flat.setDotsPerMeterX(picture.dotsPerMeterX());
        flat.setDotsPerMeterY(picture.dotsPerMeterY());
        flat.fill(Qt::white);
        QPainter painter(&flat);
        // Drawing over the white fill blends partly transparent pixels with white.
        painter.drawImage(0, 0, picture);
        painter.end();
        picture = flat;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A format Qt cannot write for this picture gives an empty result rather than partial bytes.
    if (!writer.write(picture))
        return {};
    return bytes;
}

} // namespace dorvak::tablewin
