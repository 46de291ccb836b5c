// Arbitrary bytes as RTF: the reader must refuse or read them without crashing, reading
// outside the buffer or nesting without bound; what it reads must write back and read
// again.
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Text documents measure fonts, which needs a GUI application (no window is shown).
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const kelvane::RtfReadResult r = kelvane::readRtf(bytes);
    if (r.ok()) {
        if (!kelvane::readRtf(kelvane::writeRtf(*r.document)).ok())
            __builtin_trap();
    } else if (r.error.isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
