#include "platform/large_image.h"

#include <algorithm>
#include <cstdlib>
#include <sys/mman.h>

namespace kelvane {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

void freePixels(void* pixels) {
    std::free(pixels);
}

} // namespace

QImage largeImage(int width, int height, QImage::Format format) {
    if (width <= 0 || height <= 0)
        return QImage(std::max(width, 0), std::max(height, 0), format);
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Rows padded to 4 bytes, as QImage lays out its own.
    const qsizetype bytesPerLine = ((qsizetype(width) * depth + 31) / 32) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(height);
    if (bytes < kHugePage)
        return QImage(width, height, format);
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* pixels = std::aligned_alloc(kHugePage, rounded);
    if (!pixels)
        return QImage(width, height, format); // Qt reports a failed allocation its own way
#ifdef MADV_HUGEPAGE
    madvise(pixels, rounded, MADV_HUGEPAGE); // a hint: without such pages, 4 KiB ones serve
#endif
    return QImage(static_cast<uchar*>(pixels), width, height, bytesPerLine, format, freePixels,
                  pixels);
}

} // namespace kelvane
