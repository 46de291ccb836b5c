/*
 * Maps an output path to a production format and sends the art to the writer of that format.
 * artFormatOf decides by the extension alone. Each save function accepts only its own family of
 * formats and throws FileError for the other, so a caller picks between them with isVectorFormat.
 */
#include "export/production_files.h"

#include "export/bilevel_files.h"
#include "export/file_commit.h"
#include "platform/errors.h"
#include "platform/output_file.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kelvane {

ArtFormat artFormatOf(const QString& path) {
    if (isStandardOutput(path)) // "-o -": artwork on standard output is a PDF
        return ArtFormat::Pdf;
    // The suffix is lowercased, so .PDF and .Tiff match. A path with no suffix is reported as
    // "(none)" rather than as an empty extension.
    const QString ext = QFileInfo(path).suffix().toLower();
    static const std::pair<const char*, ArtFormat> known[] = {
        {"svg", ArtFormat::Svg}, {"pdf", ArtFormat::Pdf},  {"eps", ArtFormat::Eps},
        {"dxf", ArtFormat::Dxf}, {"tif", ArtFormat::Tiff}, {"tiff", ArtFormat::Tiff},
        {"png", ArtFormat::Png}};
    for (const auto& [name, format] : known)
        if (ext == QLatin1String(name))
            return format;
    throw KelvaneError(QCoreApplication::translate(
                           "kelvane::ProductionFiles",
                           "%1: unknown file type \"%2\"; use .svg, .pdf, .eps, .dxf, .tif or .png")
                           .arg(path, ext.isEmpty() ? QCoreApplication::translate(
                                                          "kelvane::ProductionFiles", "(none)")
                                                    : QLatin1Char('.') + ext));
}

// Every enumerator except Tiff and Png is a vector format.
bool isVectorFormat(ArtFormat format) {
    return format != ArtFormat::Tiff && format != ArtFormat::Png;
}

void saveVectorArt(const VectorArt& art, ArtFormat format, const QString& path) {
    switch (format) {
    case ArtFormat::Svg:
        return commitFile(path, svgDocument(art));
    case ArtFormat::Pdf:
        return commitFile(path, pdfDocument(art));
    case ArtFormat::Eps:
        return commitFile(path, epsDocument(art));
    case ArtFormat::Dxf:
        return commitFile(path, dxfDocument(art));
    // The picture formats break out of the switch and reach the error below.
    case ArtFormat::Tiff:
    case ArtFormat::Png:
        break;
    }
    throw FileError(
        QCoreApplication::translate("kelvane::ProductionFiles", "%1: not a vector format")
            .arg(path));
}

void saveBilevelArt(const InkMask& mask, ArtFormat format, int dpi, const QString& path) {
    if (format == ArtFormat::Tiff)
        return commitFile(path, tiffG4Document(mask, dpi));
    if (format == ArtFormat::Png)
        return commitFile(path, bilevelPngDocument(mask, dpi));
    throw FileError(
        QCoreApplication::translate("kelvane::ProductionFiles", "%1: not a one-bit picture format")
            .arg(path));
}

} // namespace kelvane
