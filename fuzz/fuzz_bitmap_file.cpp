// Arbitrary bytes as a bitmap file: the reader must refuse or decode them without
// reading outside the buffer (QByteArray::fromRawData keeps the fuzzer's exact bounds).
#include "platform/bitmap_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const kelvane::BitmapReadResult r = kelvane::readBitmapFile(bytes);
    // What was read must write back and read again; checked on pictures of up to 4 M
    // pixels, so that the few huge ones a tiny RLE file can claim do not eat the run.
    if (!r.ok()) {
        if (r.message.isEmpty())
            __builtin_trap();
    } else if (qint64(r.image.width()) * r.image.height() <= 4 * 1024 * 1024) {
        const QByteArray again = kelvane::writeBitmapFile(r.image, r.bitCount);
        if (again.isEmpty() || !kelvane::readBitmapFile(again).ok())
            __builtin_trap();
    }
    return 0;
}
