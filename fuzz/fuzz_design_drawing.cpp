// Arbitrary bytes as a received design, through the whole path the window and
// "kelvane render" take: decode the parameter file, decode its pictures and texts, apply
// it to a document and draw the seal at 250 pixels. A design must be refused with a
// message or drawn; the per-input time limit of the run (-timeout, scripts/fuzz) turns a
// drawing that steps over absurd numbers instead of the raster into a reported hang, and
// -rss_limit_mb a design that takes more memory than a design may.
#include "app/design_loading.h"
#include "app/render_pipeline.h"
#include "document/design_apply.h"
#include "document/parameter_file.h"
#include "platform/errors.h"
#include "platform/font_registry.h"

#include <QGuiApplication>
#include <QLocale>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kDrawingSize = 250; // the smallest raster the command line draws

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("KELVANE_CODEPAGE", "1252", 0);
    // Never destroyed: at exit Qt's thread storage is gone before a static application
    // would be, and its destructor then crashes (an empty input "crashed" that way).
    new QGuiApplication(*argc, *argv);
    QLocale::setDefault(QLocale::c());
    kelvane::registerProgramFonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kelvane;
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString name = QStringLiteral("fuzz.kvf");
    DesignFile design;
    DesignFileResult r = decodeDesignFile(bytes, name, design);
    SealDocument doc;
    loadStartupDesign(doc);
    if (r.ok())
        r = applyDesign(design, name, doc);
    if (!r.ok()) {
        if (r.message.isEmpty())
            __builtin_trap();
        return 0;
    }
    if (!ShapeIsDefined(doc))
        return 0; // refused by the command line: "Set the shape!"
    Canvas raster(kDrawingSize, kDrawingSize);
    RenderState state;
    try {
        preview(doc, state, raster, PreviewOptions{true, true});
    } catch (const KelvaneError& e) { // a drawing may stop with a message, as "Set the shape!"
        if (e.message().isEmpty())
            __builtin_trap();
    }
    return 0;
}
