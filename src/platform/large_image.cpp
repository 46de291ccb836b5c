#include "platform/large_image.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <sys/mman.h>

namespace kelvane {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
// From this size on an image gets pages of its own: a 1000 px 5-6-5 raster (2 MB) then
// takes one fault instead of nearly five hundred.
constexpr std::size_t kLargeFrom = std::size_t(1) << 20;
// The largest buffer kept once freed: a 2800 px raster in either pixel form. A larger one
// (a production drawing) goes back to the system at once, so that it does not stay held
// while the rest of an export runs.
constexpr std::size_t kKeptUpTo = std::size_t(32) << 20;

struct PixelBuffer {
    void* pixels = nullptr;
    std::size_t bytes = 0;
};

// The pixels of the last large image freed, waiting for the next image of their size.
// Images may be freed on any thread (a tracing worker's copy of the raster).
class SpareBuffer {
public:
    // The kept buffer when it has this size; otherwise it is let go, and nothing comes back.
    void* take(std::size_t bytes) {
        const std::lock_guard lock(mutex_);
        void* pixels = nullptr;
        if (spare_.bytes == bytes)
            pixels = spare_.pixels;
        else
            std::free(spare_.pixels);
        spare_ = {};
        return pixels;
    }
    void keep(PixelBuffer buffer) {
        if (buffer.bytes > kKeptUpTo) {
            std::free(buffer.pixels);
            return;
        }
        const std::lock_guard lock(mutex_);
        std::free(spare_.pixels);
        spare_ = buffer;
    }

private:
    std::mutex mutex_;
    PixelBuffer spare_;
};

// Never destroyed: an image freed while the program ends still finds it.
SpareBuffer& spareBuffer() {
    static SpareBuffer* const spare = new SpareBuffer;
    return *spare;
}

void releasePixels(void* info) {
    auto* buffer = static_cast<PixelBuffer*>(info);
    spareBuffer().keep(*buffer);
    delete buffer;
}

void* newPixels(std::size_t bytes) {
    void* pixels = std::aligned_alloc(kHugePage, bytes);
#ifdef MADV_HUGEPAGE
    if (pixels)
        madvise(pixels, bytes, MADV_HUGEPAGE); // a hint: without such pages, 4 KiB ones serve
#endif
    return pixels;
}

} // namespace

QImage largeImage(int width, int height, QImage::Format format) {
    if (width <= 0 || height <= 0)
        return QImage(std::max(width, 0), std::max(height, 0), format);
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Rows padded to 4 bytes, as QImage lays out its own.
    const qsizetype bytesPerLine = ((qsizetype(width) * depth + 31) / 32) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(height);
    if (bytes < kLargeFrom)
        return QImage(width, height, format);
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    auto buffer = std::make_unique<PixelBuffer>();
    buffer->bytes = rounded;
    buffer->pixels = spareBuffer().take(rounded);
    if (!buffer->pixels)
        buffer->pixels = newPixels(rounded);
    if (!buffer->pixels)
        return QImage(width, height, format); // Qt reports a failed allocation its own way
    auto* pixels = static_cast<uchar*>(buffer->pixels);
    return QImage(pixels, width, height, bytesPerLine, format, releasePixels, buffer.release());
}

} // namespace kelvane
