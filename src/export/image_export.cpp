#include "export/image_export.h"

#include "platform/errors.h"
#include "platform/whole_file_writing.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

namespace kelvane {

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
        for (int y = 0; y < img.height(); ++y) {
            auto* p = reinterpret_cast<std::uint32_t*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if ((p[x] & 0xFFFFFF) == 0xFFFFFF)
                    p[x] = 0;
        }
    }
    // Encoded in memory first: a failing disk then gives the system's reason, which the
    // image writer would only report as "Unknown error".
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (format == "jpeg")
        writer.setQuality(95);
    if (!writer.write(img))
        throw FileError(QStringLiteral("Cannot write %1: %2").arg(path, writer.errorString()));
    const QString why = writeWholeFile(path, bytes);
    if (!why.isEmpty())
        throw FileError(QStringLiteral("Cannot write %1: %2").arg(path, why));
}

} // namespace kelvane
