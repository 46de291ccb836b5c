// Arbitrary bytes as a JSON design: the reader must refuse them with a message, within
// its budget of memory and time, or read a design that encodes again and reads back the
// same. The pictures and texts inside go through the bitmap and RTF readers as a file
// being opened does.
#include "document/design_content.h"
#include "document/design_json.h"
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
    const QString name = QStringLiteral("fuzz.json");
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    DesignFile design;
    const DesignFileResult r = decodeDesignJson(bytes, name, design);
    if (!r.ok()) {
        if (r.message.isEmpty())
            __builtin_trap();
        return 0;
    }
    QByteArray again;
    if (!encodeDesignJson(design, name, again).ok())
        __builtin_trap();
    DesignFile second;
    QByteArray kvf, secondKvf;
    if (!decodeDesignJson(again, name, second).ok() || !encodeDesignFile(design, name, kvf).ok() ||
        !encodeDesignFile(second, name, secondKvf).ok() || kvf != secondKvf)
        __builtin_trap();
    DesignContent content;
    const DesignFileResult c = decodeDesignContent(design, name, content);
    if (!c.ok() && c.message.isEmpty())
        __builtin_trap();
    return 0;
}
