/*
 * Parses SVG or PDF bytes into a Logo that can paint itself at any size. The constructor checks
 * the size limit, then the format and the logo's own size. It keeps the bytes and the renderer in
 * one shared Parsed, and a Logo exists only once every check has passed. readLogoFile reads a file
 * into that constructor, and logoPicture paints the logo as a white-backed bitmap.
 */
#include "logo/logo_file.h"

#include "document/seal_document.h"
#include "platform/errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <poppler-qt6.h>

namespace kelvane {

namespace {

// An <svg element is expected this early in a file; later is no SVG.
constexpr qsizetype kSvgSniffBytes = 4096;
// A page drawn at this many dots per inch has a pixel per point.
constexpr double kPointsPerInch = 72.0;

QString logoError(const QString& name, const QString& reason) {
    return QCoreApplication::translate("kelvane::LogoFile",
                                       "The picture \"%1\" cannot be read: %2.")
        .arg(QDir::toNativeSeparators(name), reason);
}

} // namespace

// Only the members of its format are set: svg for an SVG, or pdf and page for a PDF; page belongs
// to pdf.
struct Logo::Parsed {
    LogoFormat format = LogoFormat::Svg;
    QByteArray data;
    std::unique_ptr<QSvgRenderer> svg;
    std::unique_ptr<Poppler::Document> pdf;
    std::unique_ptr<Poppler::Page> page;
    QSizeF size;
};

// A PDF must begin with its marker, while an SVG element may appear anywhere in the first 4096
// bytes.
bool isLogoData(const QByteArray& data) {
    return data.startsWith("%PDF-") || data.left(kSvgSniffBytes).contains("<svg");
}

Logo::Logo(const QByteArray& data, const QString& name) {
    auto p = std::make_shared<Parsed>();
    p->data = data;
    // The size limit is checked before anything is parsed.
    if (data.size() > kMaxLogoFileBytes)
        throw FileError(
            logoError(name, QCoreApplication::translate("kelvane::LogoFile", "larger than %1 MB")
                                .arg(kMaxLogoFileBytes / (1024 * 1024))));
    // The PDF marker is tested first, so a PDF whose first bytes also contain "<svg" is read as a
    // PDF.
    if (data.startsWith("%PDF-")) {
        p->format = LogoFormat::Pdf;
        p->pdf = Poppler::Document::loadFromData(data);
        if (!p->pdf || p->pdf->isLocked() || p->pdf->numPages() < 1)
            throw FileError(
                logoError(name, QCoreApplication::translate("kelvane::LogoFile",
                                                            "not a readable PDF with a page")));
        p->pdf->setRenderBackend(Poppler::Document::QPainterBackend);
        // Antialiasing stays off so that edges come out hard, as the thresholded bitmap needs.
        p->pdf->setRenderHint(Poppler::Document::Antialiasing, false);
        p->page = p->pdf->page(0);
        if (!p->page)
            throw FileError(logoError(
                name, QCoreApplication::translate("kelvane::LogoFile", "its first page is empty")));
        p->size = p->page->pageSizeF();
    } else if (isLogoData(data)) {
        p->svg = std::make_unique<QSvgRenderer>(data);
        if (!p->svg->isValid())
            throw FileError(logoError(
                name, QCoreApplication::translate("kelvane::LogoFile", "not a readable SVG")));
        // A view box with no area falls back to the renderer's default size.
        p->size = p->svg->viewBoxF().size();
        if (p->size.isEmpty())
            p->size = p->svg->defaultSize();
    } else {
        throw FileError(logoError(
            name, QCoreApplication::translate("kelvane::LogoFile", "neither SVG nor PDF")));
    }
    // Written as a negated test so that a NaN width or height is rejected too.
    if (!(p->size.width() > 0 && p->size.height() > 0))
        throw FileError(
            logoError(name, QCoreApplication::translate("kelvane::LogoFile", "it has no size")));
    parsed_ = std::move(p);
}

LogoFormat Logo::format() const {
    return parsed_->format;
}

const QByteArray& Logo::data() const {
    return parsed_->data;
}

QSizeF Logo::size() const {
    return parsed_->size;
}

void Logo::paint(QPainter& painter, const QRectF& target) const {
    if (parsed_->svg) {
        parsed_->svg->render(&painter, target);
        return;
    }
    // Poppler replaces the painter's scale with one of its own, made from the resolution
    // alone: the page is sized by the resolution.
    const double xres = kPointsPerInch * target.width() / parsed_->size.width();
    // A 200 x 100 point page painted into a 400 x 200 target gives 144 dpi on both axes, or 2
    // pixels per point.
    const double yres = kPointsPerInch * target.height() / parsed_->size.height();
    // Saving and restoring the painter undoes the translation, so the caller's painter comes back
    // unchanged.
    painter.save();
    painter.translate(target.topLeft());
    parsed_->page->renderToPainter(&painter, xres, yres);
    painter.restore();
}

Logo readLogoFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(logoError(path, file.errorString()));
    // Checked before readAll so an oversized file is never read into memory; the constructor
    // checks the same limit for bytes that come from elsewhere.
    if (file.size() > kMaxLogoFileBytes)
        throw FileError(
            logoError(path, QCoreApplication::translate("kelvane::LogoFile", "larger than %1 MB")
                                .arg(kMaxLogoFileBytes / (1024 * 1024))));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(logoError(path, file.errorString()));
    // The path serves as the name in any message the constructor throws.
    return Logo(bytes, path);
}

QImage logoPicture(const Logo& logo, int longerSidePx) {
    const QSizeF size = logo.size();
    // The constructor guarantees a positive size, so the division is defined. A 200 x 100 logo
    // with longerSidePx 500 gives scale 2.5 and a 500 x 250 picture.
    const double scale = longerSidePx / std::max(size.width(), size.height());
    // The floor of 1 keeps a very thin logo at least one pixel wide.
    const int w = std::max(1, int(std::lround(size.width() * scale)));
    const int h = std::max(1, int(std::lround(size.height() * scale)));
    QImage painted(w, h, QImage::Format_RGB32);
    // A new image's pixels are not set, so white is filled in before the logo is painted over it.
    painted.fill(Qt::white);
    QPainter painter(&painted);
    logo.paint(painter, QRectF(0, 0, w, h));
    painter.end();
    return painted;
}

} // namespace kelvane
