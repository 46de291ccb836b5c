#include "export/image_export.h"

#include "export/palette_rows.h"
#include "export/png_encoder.h"
#include "platform/errors.h"
#include "platform/whole_file_writing.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

namespace kelvane {

namespace {

// The palette indices of img (32-bit), or an empty table when it has too many colours.
struct Indexed {
    QList<QRgb> table;
    std::vector<std::uint8_t> indices;
};

Indexed indexColours(const QImage& img) {
    Indexed out;
    // The sizes are read once: QImage's accessors are calls the loops could not hoist.
    const int w = img.width(), h = img.height();
    out.indices.resize(std::size_t(w) * std::size_t(h));
    QRgb last = 0;
    std::uint8_t lastIndex = 0;
    bool haveLast = false;
    std::size_t at = 0;
    for (int y = 0; y < h; ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x, ++at) {
            if (!haveLast || p[x] != last) {
                const qsizetype i = out.table.indexOf(p[x]);
                if (i < 0 && out.table.size() == kPaletteLimit)
                    return {};
                lastIndex = std::uint8_t(i < 0 ? out.table.size() : i);
                if (i < 0)
                    out.table.append(p[x]);
                last = p[x];
                haveLast = true;
            }
            out.indices[at] = lastIndex;
        }
    }
    return out;
}

// Qt turns a PNG quality q into zlib level (100 - q) * 9 / 91 in whole numbers: 80 gives
// level 1, the fastest that still compresses.
constexpr int kFastestPngQuality = 80;
constexpr int kJpegQuality = 95;

} // namespace

QImage paletteImage(const QImage& img) {
    if (img.depth() != 32 || img.isNull())
        return img;
    const Indexed ix = indexColours(img);
    if (ix.table.isEmpty())
        return img;
    const bool twoColours = ix.table.size() <= 2;
    QImage out(img.size(), twoColours ? QImage::Format_Mono : QImage::Format_Indexed8);
    out.setColorTable(ix.table.size() == 1 ? QList<QRgb>{ix.table[0], ix.table[0]} : ix.table);
    out.setDotsPerMeterX(img.dotsPerMeterX());
    out.setDotsPerMeterY(img.dotsPerMeterY());
    const int w = img.width(), h = img.height();
    const std::uint8_t* src = ix.indices.data();
    for (int y = 0; y < h; ++y, src += w) {
        uchar* dst = out.scanLine(y);
        if (!twoColours) {
            std::copy(src, src + w, dst);
            continue;
        }
        // Indices are 0 or 1 here: eight of them make a byte, the first the high bit.
        int x = 0;
        for (; x + 8 <= w; x += 8) {
            const std::uint8_t* s8 = src + x;
            dst[x / 8] = uchar(s8[0] << 7 | s8[1] << 6 | s8[2] << 5 | s8[3] << 4 | s8[4] << 3 |
                               s8[5] << 2 | s8[6] << 1 | s8[7]);
        }
        if (x < w) {
            dst[x / 8] = 0;
            for (; x < w; ++x)
                if (src[x])
                    dst[x / 8] |= uchar(0x80 >> (x % 8));
        }
    }
    return out;
}

namespace {

void setShapeSize(QImage& img, double shapeSizeMm) {
    if (shapeSizeMm > 0 && img.width() > 0) {
        const int dotsPerMetre = qRound(img.width() * 1000.0 / shapeSizeMm);
        img.setDotsPerMeterX(dotsPerMetre);
        img.setDotsPerMeterY(dotsPerMetre);
    }
}

} // namespace

QImage sealImage(const Canvas& raster, double shapeSizeMm) {
    QImage img = raster.image().convertToFormat(QImage::Format_RGB32);
    setShapeSize(img, shapeSizeMm);
    return img;
}

void saveSealPicture(const Canvas& raster, const QString& path, bool transparentPaper,
                     double shapeSizeMm) {
    saveSealPicture(raster, path, PictureWriting{transparentPaper, shapeSizeMm});
}

namespace {

QByteArray pictureFormatOf(const QString& path) {
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("bmp"))
        return "bmp";
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return "jpeg";
    return "png";
}

void writePicture(QImage img, const QString& path, const QByteArray& format,
                  const PictureWriting& how);

} // namespace

void savePicture(const QImage& picture, const QString& path, const PictureWriting& how) {
    const QByteArray format = pictureFormatOf(path);
    if (format == "png" && picture.format() == QImage::Format_Indexed8)
        return writePicture(picture, path, format, how);
    QImage img = picture.convertToFormat(picture.hasAlphaChannel() && format == "png"
                                             ? QImage::Format_ARGB32
                                             : QImage::Format_RGB32);
    if (picture.hasAlphaChannel() && format != "png") {
        img.fill(Qt::white);
        QPainter(&img).drawImage(0, 0, picture);
    }
    writePicture(img, path, format, how);
}

namespace {

// The resolution a picture file records: the seal's true size, or the screen's 96 dpi
// that an image without one carries.
int dotsPerMetreOf(int width, double shapeSizeMm) {
    constexpr double kScreenDotsPerMetre = 96 / 0.0254;
    if (shapeSizeMm > 0 && width > 0)
        return qRound(width * 1000.0 / shapeSizeMm);
    return qRound(kScreenDotsPerMetre);
}

void writeOrThrow(const QString& path, const QByteArray& bytes) {
    const QString why = writeWholeFile(path, bytes);
    if (!why.isEmpty())
        throw FileError(QCoreApplication::translate("kelvane::ImageExport", "Cannot write %1: %2")
                            .arg(path, why));
}

} // namespace

void saveSealPicture(const Canvas& raster, const QString& path, const PictureWriting& how) {
    const QByteArray format = pictureFormatOf(path);
    // PNG and BMP take the palette straight from the raster's rows, without a 32-bit copy
    // of the picture: a PNG is then written here, a BMP by Qt from the palette picture.
    if (format != "jpeg") {
        if (const std::optional<PaletteRows> rows = paletteRows(raster)) {
            if (format == "png")
                return writeOrThrow(
                    path, encodePalettePng(*rows, {dotsPerMetreOf(raster.width(), how.shapeSizeMm),
                                                   how.transparentPaper, how.fastCompression}));
            return writePicture(paletteRowsImage(*rows), path, format, how);
        }
    }
    QImage img = raster.image().convertToFormat(QImage::Format_RGB32);
    if (how.transparentPaper && format == "png") {
        img = img.convertToFormat(QImage::Format_ARGB32);
        const int w = img.width(), h = img.height();
        for (int y = 0; y < h; ++y) {
            auto* p = reinterpret_cast<std::uint32_t*>(img.scanLine(y));
            for (int x = 0; x < w; ++x)
                if ((p[x] & 0xFFFFFF) == 0xFFFFFF)
                    p[x] = 0;
        }
    }
    writePicture(img, path, format, how);
}

namespace {

void writePicture(QImage img, const QString& path, const QByteArray& format,
                  const PictureWriting& how) {
    if (format == "png")
        img = paletteImage(img);
    // After the palette: the resolution on the canvas's own pixels would copy them.
    setShapeSize(img, how.shapeSizeMm);
    // Encoded in memory first: a failing disk then gives the system's reason, which the
    // image writer would only report as "Unknown error".
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (format == "jpeg")
        writer.setQuality(kJpegQuality);
    else if (format == "png" && how.fastCompression)
        writer.setQuality(kFastestPngQuality);
    if (!writer.write(img))
        throw FileError(QCoreApplication::translate("kelvane::ImageExport", "Cannot write %1: %2")
                            .arg(path, writer.errorString()));
    const QString why = writeWholeFile(path, bytes);
    if (!why.isEmpty())
        throw FileError(QCoreApplication::translate("kelvane::ImageExport", "Cannot write %1: %2")
                            .arg(path, why));
}

} // namespace

} // namespace kelvane
