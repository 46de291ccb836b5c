#include "app/command_line.h"

#include "app/design_loading.h"
#include "app/render_pipeline.h"
#include "export/image_export.h"
#include "platform/errors.h"

#include <QTextStream>

namespace kelvane {

namespace {

QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}
QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

const char* const kHelp =
    "Usage:\n"
    "  kelvane                         open the window\n"
    "  kelvane render [design.kvf] -o seal.png [--size N]\n"
    "                                  render a design (the start-up design when none is\n"
    "                                  given) at N x N pixels, N in 250..2800 (default 1000);\n"
    "                                  PNG, BMP or JPEG by the output's extension\n"
    "  kelvane info design.kvf         print the main values of a saved design\n"
    "  kelvane check design.kvf        read a saved design; exit 1 with the reason if it is bad\n"
    "  kelvane --help                  this text\n";

struct RenderArgs {
    QString design, output;
    int size = 1000;
};

RenderArgs parseRenderArgs(const QStringList& args) {
    RenderArgs r;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("-o") || a == QLatin1String("--output")) {
            if (++i >= args.size())
                throw KelvaneError(QStringLiteral("-o needs a file name"));
            r.output = args[i];
        } else if (a == QLatin1String("--size") || a == QLatin1String("-s")) {
            if (++i >= args.size())
                throw KelvaneError(QStringLiteral("--size needs a number of pixels"));
            bool ok = false;
            r.size = args[i].toInt(&ok);
            if (!ok)
                throw KelvaneError(
                    QStringLiteral("--size: '%1' is not a whole number").arg(args[i]));
        } else if (a.startsWith(QLatin1Char('-'))) {
            throw KelvaneError(QStringLiteral("unknown option %1").arg(a));
        } else if (r.design.isEmpty()) {
            r.design = a;
        } else {
            throw KelvaneError(QStringLiteral("only one design file can be rendered at a time"));
        }
    }
    if (r.output.isEmpty())
        throw KelvaneError(QStringLiteral("render needs an output file: -o seal.png"));
    if (r.size < 250 || r.size > 2800)
        throw KelvaneError(
            QStringLiteral("--size must be from 250 to 2800 pixels, not %1").arg(r.size));
    return r;
}

int render(const QStringList& args) {
    const RenderArgs r = parseRenderArgs(args);
    SealDocument doc;
    loadStartupDesign(doc);
    if (!r.design.isEmpty())
        loadDesignFile(doc, r.design);
    if (!ShapeIsDefined(doc))
        throw KelvaneError(QStringLiteral("Set the shape!"));
    Canvas raster(r.size, r.size);
    RenderState state;
    preview(doc, state, raster, PreviewOptions{true, true});
    saveSealPicture(raster, r.output);
    out() << "Wrote " << r.output << " (" << r.size << " x " << r.size << " px)\n";
    return 0;
}

} // namespace

bool isCommandLineRequest(const QStringList& args) {
    if (args.isEmpty())
        return false;
    static const QStringList commands{"render", "info", "check", "--help", "-h", "help"};
    return commands.contains(args.first());
}

// Hooks for the commands that read saved designs; defined with the parameter file.
int runInfoCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runCheckCommand(const QStringList& args, QTextStream& out, QTextStream& err);

int runCommandLine(const QStringList& args) {
    try {
        const QString cmd = args.isEmpty() ? QString() : args.first();
        if (cmd == QLatin1String("render"))
            return render(args);
        if (cmd == QLatin1String("info"))
            return runInfoCommand(args, out(), err());
        if (cmd == QLatin1String("check"))
            return runCheckCommand(args, out(), err());
        out() << kHelp;
        return 0;
    } catch (const KelvaneError& e) {
        err() << "kelvane: " << e.message() << "\n";
        err().flush();
        return 1;
    }
}

} // namespace kelvane
