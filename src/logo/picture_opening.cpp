#include "logo/picture_opening.h"

#include "logo/logo_file.h"
#include "platform/picture_file.h"

#include <QCoreApplication>
#include <QFile>

namespace kelvane {

namespace {

// Enough of a file to tell an SVG or a PDF by its content.
constexpr qint64 kSniffBytes = 4096;

bool looksLikeLogo(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && isLogoData(f.read(kSniffBytes));
}

} // namespace

OpenedPicture openSealPicture(const QString& path, int vectorSidePx) {
    if (!looksLikeLogo(path))
        return {readPictureFile(path), {}};
    const Logo logo = readLogoFile(path);
    return {logoPicture(logo, vectorSidePx), logo.data()};
}

QString vectorPictureFilter() {
    return QCoreApplication::translate("kelvane::PictureOpening", "Curves: SVG, PDF (*.svg *.pdf)");
}

} // namespace kelvane
