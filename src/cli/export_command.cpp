// kelvane export [design.kvf] -o seal.svg|.pdf|.eps|.dxf|.tif|.png [--dpi N]
//                [--colour as-designed|black|separations] [--page fit|square|a4]
//                [--margin MM] [--mirror] [--negative] [--cut-line MM] [--marks]
#include "app/design_drawing.h"
#include "app/production_export.h"
#include "cli/command_args.h"
#include "cli/output_target.h"
#include "platform/output_file.h"

#include <QCoreApplication>
#include <QTextStream>

namespace kelvane {

namespace {

// Both "as-designed" and "separations" keep the designed colours, and spotInks is set true only
// for "separations". The "black" branch does not touch spotInks.
void setColouring(ProductionRequest& r, const QString& v) {
    if (v == QLatin1String("as-designed") || v == QLatin1String("separations")) {
        r.colouring = InkColouring::AsDesigned;
        r.spotInks = v == QLatin1String("separations");
        return;
    }
    if (v == QLatin1String("black")) {
        r.colouring = InkColouring::Black;
        return;
    }
    // Values are compared with their case, so "Black" reaches this error.
    throw KelvaneError(
        QCoreApplication::translate("kelvane::ExportCommand",
                                    "--colour must be as-designed, black or separations, not %1")
            .arg(v));
}

// Only "a4" is compared without case, so "A4" is accepted but "Fit" throws.
ArtPageChoice pageOf(const QString& v) {
    // "seal" is the page's former name: the seal's own size, now fitted to its outline.
    if (v == QLatin1String("fit") || v == QLatin1String("seal"))
        return ArtPageChoice::Fitted;
    if (v == QLatin1String("square"))
        return ArtPageChoice::Square;
    if (v.compare(QLatin1String("a4"), Qt::CaseInsensitive) == 0)
        return ArtPageChoice::A4;
    throw KelvaneError(QCoreApplication::translate("kelvane::ExportCommand",
                                                   "--page must be fit, square or a4, not %1")
                           .arg(v));
}

} // namespace

// walk hands each option to the lambda and returns the design argument. The lambda returns false
// for an option it does not know. The error stream goes unused because failures are thrown as
// KelvaneError.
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
            setColouring(request,
                         reader.value(QCoreApplication::translate(
                             "kelvane::ExportCommand", "as-designed, black or separations")));
        else if (o == QLatin1String("--page"))
            request.page = pageOf(reader.value(
                QCoreApplication::translate("kelvane::ExportCommand", "fit, square or a4")));
        else if (o == QLatin1String("--margin"))
            request.marginMm = reader.mmValue();
        else if (o == QLatin1String("--cut-line"))
            request.cutLineMm = reader.mmValue();
        else if (o == QLatin1String("--mirror"))
            request.mirror = true;
        else if (o == QLatin1String("--negative"))
            request.negative = true;
        else if (o == QLatin1String("--marks"))
            request.marks = true;
        else
            return false;
        // True tells walk the option was taken, along with any value read from reader for it.
        return true;
    });
    // The output is required, and this is checked before anything is loaded.
    if (request.output.isEmpty())
        throw KelvaneError(QCoreApplication::translate("kelvane::ExportCommand",
                                                       "export needs an output file: -o seal.svg"));
    // The target is refused before the design is loaded or drawn. Passing the design as an input
    // keeps the export from writing over its own source.
    checkOutputTarget(request.output, {design});
    SealDocument doc;
    loadDesignForDrawing(doc, design);
    // Whatever text exportForProduction returns is printed on out, unless the artwork itself is
    // going to standard output.
    const QString wrote = exportForProduction(doc, request);
    if (!isStandardOutput(request.output)) // there the artwork is the output
        out << wrote << "\n";
    // Every failure leaves through a thrown error, so reaching this line means success.
    return 0;
}

} // namespace kelvane
