#pragma once
// Pictures that arrive as curves: an SVG file (QtSvg) or the first page of a PDF
// (Poppler). The seal draws such a picture as its one-bit bitmap, made when the file is
// opened; production files take the picture's own curves (logo_ink.h).
#include "document/seal_document.h"

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <memory>

class QPainter;
class QRectF;

namespace kelvane {

// The largest logo file read: far above any logo, far below what would strain memory.
constexpr qsizetype kMaxLogoFileBytes = kMaxVectorPictureBytes;

enum class LogoFormat { Svg, Pdf };

// True when the bytes are a PDF ("%PDF-" at the start) or an SVG (an <svg element in
// their first kilobytes). Only such bytes are logos.
bool isLogoData(const QByteArray& data);

// A logo read and ready to paint. Copies share the parsed file.
class Logo {
public:
    // Reads the bytes of an SVG or PDF; name is the file's name for messages. Throws
    // FileError saying why when the bytes are not a readable logo.
    Logo(const QByteArray& data, const QString& name);

    LogoFormat format() const;
    const QByteArray& data() const;
    // The logo's own size: the SVG's view box, the PDF page's crop box in points.
    QSizeF size() const;
    // Paints the whole logo into target of painter's coordinates.
    void paint(QPainter& painter, const QRectF& target) const;

    struct Parsed;

private:
    std::shared_ptr<const Parsed> parsed_;
};

// The logo's bytes from the file at path; throws FileError when it cannot be read, is
// larger than kMaxLogoFileBytes or is no SVG or PDF.
Logo readLogoFile(const QString& path);

// The logo painted on white (RGB32, aliased, so that its threshold mask keeps its
// edges) with its longer side longerSidePx pixels.
QImage logoPicture(const Logo& logo, int longerSidePx);

} // namespace kelvane
