// kelvane stamp: the seal on pages of a PDF, or of many PDFs into a folder, from the
// command line.
#include "app/design_loading.h"
#include "cli/output_target.h"
#include "pdfapp/stamp_args.h"
#include "pdfapp/stamp_file.h"
#include "pdfapp/stamp_many.h"
#include "pdfapp/stamp_seal.h"
#include "platform/output_file.h"

#include <QCoreApplication>
#include <QTextStream>
#include <random>

namespace kelvane {

namespace {

QString forceHint(PdfConfirmationNeeded::Reason reason) {
    return reason == PdfConfirmationNeeded::Reason::Signature
               ? QCoreApplication::translate("kelvane::StampCommand",
                                             " Add --force to stamp it anyway.")
               : QCoreApplication::translate("kelvane::StampCommand",
                                             " Add --force to replace it, or choose another -o.");
}

QString stampedText(const StampResult& r, const QString& input, const QString& output) {
    // English says "1 page" and "2 pages"; other languages count in forms of their own.
    QString text =
        r.pagesStamped == 1
            ? QCoreApplication::translate("kelvane::StampCommand", "Stamped 1 page of %1 into %2")
                  .arg(input, output)
            : QCoreApplication::translate("kelvane::StampCommand", "Stamped %n pages of %1 into %2",
                                          nullptr, r.pagesStamped)
                  .arg(input, output);
    if (r.encrypted)
        text += QCoreApplication::translate("kelvane::StampCommand", " (encryption kept)");
    return text;
}

SealArtwork sealOf(SealDocument& doc, const StampArgs& a) {
    StampSealRequest request;
    request.vector = !a.raster;
    request.inkEffect = a.inkEffect;
    request.seed = a.seed.value_or(std::random_device{}());
    return stampSealFromDesign(doc, request);
}

int stampOneFile(const StampArgs& a, const SealArtwork& seal, QPointF sheetPlace, QTextStream& out,
                 QTextStream& err) {
    const QString input = a.inputs.first();
    const QString output = a.output.isEmpty() ? defaultStampedName(input) : a.output;
    // The input itself is refused by stampPdf unless --force says to replace it.
    checkOutputTarget(output, {a.design});
    const PdfFacts facts = readPdfFacts(input);
    if (facts.signedDocument && a.force)
        err << "kelvane: "
            << QCoreApplication::translate("kelvane::StampCommand",
                                           "warning: %1 carries a digital signature; the "
                                           "stamped copy's signature is no longer valid")
                   .arg(input)
            << "\n";
    try {
        const StampResult r = stampFile(a, {input, output, 1, sheetPlace, a.force}, seal);
        if (!isStandardOutput(output)) // there the PDF is the output
            out << stampedText(r, input, output) << "\n";
    } catch (const PdfConfirmationNeeded& e) {
        err << "kelvane: " << e.message() << forceHint(e.reason()) << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int runStampCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const StampArgs a = parseStampArgs(args);
    if (a.workerCount > 0)
        return runStampWorker(a, out);

    SealDocument doc;
    loadStartupDesign(doc);
    if (!a.design.isEmpty())
        loadDesignFile(doc, a.design);
    const QPointF sheetPlace(doc.SheetPlaceX, doc.SheetPlaceY);
    if (!stampsManyFiles(a)) {
        // A bad PDF, place or text is told before the seal is drawn and traced (slices
        // across the edge need the seal's ink box, so they are planned with it).
        const StampFileJob check{a.inputs.first(), QString(), 1, sheetPlace, false};
        if (!a.across)
            planPageSeals(a, check, readPdfFacts(check.input), SealArtwork());
        return stampOneFile(a, sealOf(doc, a), sheetPlace, out, err);
    }
    return stampManyFiles(args, a, sealOf(doc, a), sheetPlace, out, err);
}

} // namespace kelvane
