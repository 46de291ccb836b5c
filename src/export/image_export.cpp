#include "export/image_export.h"

#include "platform/errors.h"
#include "platform/whole_file_writing.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>

namespace kelvane {

namespace {

constexpr int kPaletteLimit = 256;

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
        std::fill(dst, dst + (w + 7) / 8, 0);
        for (int x = 0; x < w; ++x)
            if (src[x])
                dst[x / 8] |= uchar(0x80 >> (x % 8));
    }
    return out;
}

QImage sealImage(const Canvas& raster, double shapeSizeMm) {
    QImage img = raster.image().convertToFormat(QImage::Format_RGB32);
    if (shapeSizeMm > 0 && raster.width() > 0) {
        const int dotsPerMetre = qRound(raster.width() * 1000.0 / shapeSizeMm);
        img.setDotsPerMeterX(dotsPerMetre);
        img.setDotsPerMeterY(dotsPerMetre);
    }
    return img;
}

void saveSealPicture(const Canvas& raster, const QString& path, bool transparentPaper,
                     double shapeSizeMm) {
    const QString ext = QFileInfo(path).suffix().toLower();
    QByteArray format = "png";
    if (ext == QLatin1String("bmp"))
        format = "bmp";
    else if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        format = "jpeg";
    QImage img = sealImage(raster, shapeSizeMm);
    if (transparentPaper && format == "png") {
        img = img.convertToFormat(QImage::Format_ARGB32);
        const int w = img.width(), h = img.height();
        for (int y = 0; y < h; ++y) {
            auto* p = reinterpret_cast<std::uint32_t*>(img.scanLine(y));
            for (int x = 0; x < w; ++x)
                if ((p[x] & 0xFFFFFF) == 0xFFFFFF)
                    p[x] = 0;
        }
    }
    // Encoded in memory first: a failing disk then gives the system's reason, which the
    // image writer would only report as "Unknown error".
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == "png")
        img = paletteImage(img);
    QImageWriter writer(&buffer, format);
    if (format == "jpeg")
        writer.setQuality(95);
    if (!writer.write(img))
        throw FileError(QCoreApplication::translate("kelvane::ImageExport", "Cannot write %1: %2")
                            .arg(path, writer.errorString()));
    const QString why = writeWholeFile(path, bytes);
    if (!why.isEmpty())
        throw FileError(QCoreApplication::translate("kelvane::ImageExport", "Cannot write %1: %2")
                            .arg(path, why));
}

} // namespace kelvane
