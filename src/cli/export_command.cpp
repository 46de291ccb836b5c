// kelvane export [design.kvf] -o seal.svg|.pdf|.eps|.dxf|.tif|.png [--dpi N]
//                [--colour as-designed|black] [--page seal|a4]
#include "app/design_drawing.h"
#include "app/production_export.h"
#include "cli/command_args.h"
#include "cli/output_target.h"
#include "platform/output_file.h"

#include <QCoreApplication>
#include <QTextStream>

namespace kelvane {

namespace {

InkColouring colouringOf(const QString& v) {
    if (v == QLatin1String("as-designed"))
        return InkColouring::AsDesigned;
    if (v == QLatin1String("black"))
        return InkColouring::Black;
    throw KelvaneError(QCoreApplication::translate("kelvane::ExportCommand",
                                                   "--colour must be as-designed or black, not %1")
                           .arg(v));
}

bool sheetPageOf(const QString& v) {
    if (v == QLatin1String("seal"))
        return false;
    if (v.compare(QLatin1String("a4"), Qt::CaseInsensitive) == 0)
        return true;
    throw KelvaneError(
        QCoreApplication::translate("kelvane::ExportCommand", "--page must be seal or a4, not %1")
            .arg(v));
}

} // namespace

int runExportCommand(const QStringList& args, QTextStream& out, QTextStream&) {
    ProductionRequest request;
    CommandArgs reader(args);
    const QString design = reader.walk([&](const QString& o) {
        if (o == QLatin1String("-o") || o == QLatin1String("--output"))
            request.output =
                reader.value(QCoreApplication::translate("kelvane::ExportCommand", "a file name"));
        else if (o == QLatin1String("--dpi"))
            request.dpi = reader.intValue(
                QCoreApplication::translate("kelvane::ExportCommand", "dots per inch"));
        else if (o == QLatin1String("--colour") || o == QLatin1String("--color"))
            request.colouring = colouringOf(reader.value(
                QCoreApplication::translate("kelvane::ExportCommand", "as-designed or black")));
        else if (o == QLatin1String("--page"))
            request.sheetPage = sheetPageOf(
                reader.value(QCoreApplication::translate("kelvane::ExportCommand", "seal or a4")));
        else
            return false;
        return true;
    });
    if (request.output.isEmpty())
        throw KelvaneError(QCoreApplication::translate("kelvane::ExportCommand",
                                                       "export needs an output file: -o seal.svg"));
    checkOutputTarget(request.output, {design});
    SealDocument doc;
    loadDesignForDrawing(doc, design);
    const QString wrote = exportForProduction(doc, request);
    if (!isStandardOutput(request.output)) // there the artwork is the output
        out << wrote << "\n";
    return 0;
}

} // namespace kelvane
