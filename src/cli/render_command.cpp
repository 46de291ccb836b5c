// kelvane render: one design drawn to a picture file, with the ink and the effects of
// the "Edit and Create" page given as options.
#include "app/design_loading.h"
#include "cli/output_target.h"
#include "cli/render_options.h"
#include "export/image_export.h"
#include "platform/errors.h"
#include "platform/output_file.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

namespace kelvane {

namespace {

struct RenderArgs {
    QString design, output;
    RenderOptions options;
};

RenderArgs parseRenderArgs(const QStringList& args) {
    RenderArgs r;
    RenderOptionParser drawing;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (drawing.take(args, i))
            continue;
        if (a == QLatin1String("-o") || a == QLatin1String("--output")) {
            if (++i >= args.size())
                throw KelvaneError(
                    QCoreApplication::translate("kelvane::RenderCommand", "-o needs a file name"));
            r.output = args[i];
        } else if (a.startsWith(QLatin1Char('-'))) {
            throw KelvaneError(
                QCoreApplication::translate("kelvane::RenderCommand", "unknown option %1").arg(a));
        } else if (r.design.isEmpty()) {
            r.design = a;
        } else {
            throw KelvaneError(QCoreApplication::translate(
                "kelvane::RenderCommand", "only one design file can be rendered at a time"));
        }
    }
    if (r.output.isEmpty())
        throw KelvaneError(QCoreApplication::translate("kelvane::RenderCommand",
                                                       "render needs an output file: -o seal.png"));
    r.options = drawing.finish();
    return r;
}

} // namespace

// Declared beside the command dispatcher (command_line.cpp).
int runRenderCommand(const QStringList& args, QTextStream& out, QTextStream&) {
    const RenderArgs r = parseRenderArgs(args);
    checkOutputTarget(r.output, {r.design});
    SealDocument doc;
    // A design file brings its own centre pictures.
    loadStartupDesign(doc, r.design.isEmpty() ? StartupEmblem::FromFile : StartupEmblem::BuiltIn);
    if (!r.design.isEmpty())
        loadDesignFile(doc, r.design);
    writeSealPicture(doc, r.options, r.output);
    if (isStandardOutput(r.output))
        return 0; // the picture is the output; a message would mix with it
    const int size = r.options.request.size;
    out << QCoreApplication::translate("kelvane::RenderCommand", "Wrote %1 (%2 x %2 px)")
               .arg(r.output, QString::number(size))
        << "\n";
    out.flush();
    return 0;
}

} // namespace kelvane
