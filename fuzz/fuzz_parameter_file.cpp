// Arbitrary bytes as a parameter file: the decoder must refuse them with a message or
// decode them without reading outside the buffer; a decoded design must encode again,
// and that encoding must be a fixed point of decode + encode. The pictures and texts
// inside go through the bitmap and RTF readers as a file being opened does.
#include "document/design_content.h"
#include "document/parameter_file.h"

#include <QGuiApplication>
#include <QLocale>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Text documents measure fonts, which needs a GUI application (no window is shown).
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("KELVANE_CODEPAGE", "1252", 0);
    static QGuiApplication app(*argc, *argv);
    QLocale::setDefault(QLocale::c());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kelvane;
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    DesignFile design;
    const DesignFileResult r = decodeDesignFile(bytes, QStringLiteral("fuzz.kvf"), design);
    if (!r.ok()) {
        if (r.message.isEmpty())
            __builtin_trap();
        return 0;
    }
    QByteArray again;
    if (!encodeDesignFile(design, QStringLiteral("fuzz.kvf"), again).ok())
        __builtin_trap();
    DesignFile second;
    QByteArray third;
    if (!decodeDesignFile(again, QStringLiteral("fuzz.kvf"), second).ok() ||
        !encodeDesignFile(second, QStringLiteral("fuzz.kvf"), third).ok() || third != again)
        __builtin_trap();
    DesignContent content;
    const DesignFileResult c = decodeDesignContent(design, QStringLiteral("fuzz.kvf"), content);
    if (!c.ok() && c.message.isEmpty())
        __builtin_trap();
    return 0;
}
