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

constexpr std::size_t kSmallPage = 4096;

// How a buffer of some bytes is laid out: whole 2 MiB pages, then a tail of 4 KiB ones. A
// tail that fills at least half a large page takes a whole one (a 1000 px raster: one
// fault for 2 MB); a shorter one stays in small pages, whose unused part is never touched
// (a 2800 px raster fills 7.5 large pages: rounding up would hold 1 MiB for nothing).
struct PageLayout {
    std::size_t hugeBytes = 0, totalBytes = 0;
};

PageLayout pageLayout(std::size_t bytes) {
    std::size_t huge = bytes / kHugePage * kHugePage;
    std::size_t tail = bytes - huge;
    if (tail >= kHugePage / 2) {
        huge += kHugePage;
        tail = 0;
    }
    return {huge, huge + (tail + kSmallPage - 1) / kSmallPage * kSmallPage};
}

void* newPixels(PageLayout layout) {
    // posix_memalign, not aligned_alloc: a tail of small pages leaves the size a multiple
    // of 4 KiB only, which aligned_alloc does not allow for a 2 MiB alignment.
    void* pixels = nullptr;
    if (posix_memalign(&pixels, kHugePage, layout.totalBytes) != 0)
        pixels = nullptr;
#ifdef MADV_HUGEPAGE
    if (pixels && layout.hugeBytes > 0) // a hint: without such pages, 4 KiB ones serve
        madvise(pixels, layout.hugeBytes, MADV_HUGEPAGE);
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
    const PageLayout layout = pageLayout(bytes);
    auto buffer = std::make_unique<PixelBuffer>();
    buffer->bytes = layout.totalBytes;
    buffer->pixels = spareBuffer().take(layout.totalBytes);
    if (!buffer->pixels)
        buffer->pixels = newPixels(layout);
    if (!buffer->pixels)
        return QImage(width, height, format); // Qt reports a failed allocation its own way
    auto* pixels = static_cast<uchar*>(buffer->pixels);
    return QImage(pixels, width, height, bytesPerLine, format, releasePixels, buffer.release());
}

} // namespace kelvane
