// kelvane stamp: the seal on pages of a PDF, from the command line.
#include "app/design_loading.h"
#include "app/stamp_place.h"
#include "app/stamp_seal.h"
#include "cli/output_target.h"
#include "pdfstamp/page_choice.h"
#include "pdfstamp/pdf_stamper.h"
#include "platform/output_file.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cmath>

namespace kelvane {

namespace {

// Filled by parseStampArgs. pages keeps the page-choice text, "1" when --page is absent. An empty
// at means the loaded design's own place. force confirms both the overwrite and the signature
// case.
struct StampArgs {
    QString input, output, design;
    QString pages = QStringLiteral("1");
    std::optional<QPointF> at; // cm
    double rotate = 0;
    bool raster = false, force = false;
};

// Trims before converting but quotes the untrimmed text in the error; " 2.5 " gives 2.5.
// Non-finite results are refused as well as unparsable ones.
double numberArg(const QString& option, const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw KelvaneError(
            QCoreApplication::translate("kelvane::StampCommand", "%1: '%2' is not a number")
                .arg(option, text));
    return v;
}

// Needs exactly one comma: "3,4.5" gives (3, 4.5), while "3" or "3,4,5" throw before any number is
// read.
QPointF placeArg(const QString& text) {
    const QStringList xy = text.split(QLatin1Char(','));
    if (xy.size() != 2)
        throw KelvaneError(QCoreApplication::translate(
                               "kelvane::StampCommand",
                               "--at needs X,Y in centimetres from the top-left corner, not '%1'")
                               .arg(text));
    return {numberArg(QStringLiteral("--at"), xy[0]), numberArg(QStringLiteral("--at"), xy[1])};
}

// args[0] is the command word, so reading starts at 1. A repeated option keeps its last value. An
// argument starting with '-' is only ever read as an option, never as the input.
StampArgs parseStampArgs(const QStringList& args) {
    StampArgs s;
    // Advances i onto the value, so the loop's own ++i steps past it. The error names the option,
    // which is args[i - 1] after the increment.
    auto value = [&](int& i) -> const QString& {
        if (++i >= args.size())
            throw KelvaneError(
                QCoreApplication::translate("kelvane::StampCommand", "%1 needs a value")
                    .arg(args[i - 1]));
        return args[i];
    };
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("-o") || a == QLatin1String("--output"))
            s.output = value(i);
        else if (a == QLatin1String("--design"))
            s.design = value(i);
        else if (a == QLatin1String("--page"))
            s.pages = value(i);
        else if (a == QLatin1String("--at"))
            s.at = placeArg(value(i));
        else if (a == QLatin1String("--rotate"))
            s.rotate = numberArg(a, value(i));
        else if (a == QLatin1String("--raster"))
            s.raster = true;
        else if (a == QLatin1String("--force"))
            s.force = true;
        else if (a.startsWith(QLatin1Char('-')))
            throw KelvaneError(
                QCoreApplication::translate("kelvane::StampCommand", "unknown option %1").arg(a));
        else if (s.input.isEmpty())
            s.input = a;
        else
            throw KelvaneError(QCoreApplication::translate(
                "kelvane::StampCommand", "only one PDF can be stamped at a time"));
    }
    if (s.input.isEmpty())
        throw KelvaneError(QCoreApplication::translate(
            "kelvane::StampCommand", "stamp needs a PDF: kelvane stamp input.pdf -o output.pdf"));
    if (s.output.isEmpty())
        s.output = defaultStampedName(s.input);
    return s;
}

// A signature needs only --force; every other reason gets the hint to replace the file or pick
// another -o.
QString forceHint(PdfConfirmationNeeded::Reason reason) {
    return reason == PdfConfirmationNeeded::Reason::Signature
               ? QCoreApplication::translate("kelvane::StampCommand",
                                             " Add --force to stamp it anyway.")
               : QCoreApplication::translate("kelvane::StampCommand",
                                             " Add --force to replace it, or choose another -o.");
}

// One page has its own sentence; every other count, zero included, goes through the %n plural form
// with pagesStamped.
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

} // namespace

int runStampCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    // Parsing comes first and the output target is checked next, before the PDF is read or any
    // design loaded.
    const StampArgs a = parseStampArgs(args);
    // The input itself is refused by stampPdf unless --force says to replace it.
    checkOutputTarget(a.output, {a.design});
    const PdfFacts facts = readPdfFacts(a.input);
    // The page text is parsed against the page count read from the PDF, so a choice past the last
    // page fails before any stamping.
    const std::vector<int> pages = parsePageChoice(a.pages, int(facts.pages.size()));

    SealDocument doc;
    // The startup design is loaded first and a --design file on top of it; the default place below
    // reads the result, so it must come after.
    loadStartupDesign(doc);
    if (!a.design.isEmpty())
        loadDesignFile(doc, a.design);
    // --at wins; without it, the loaded design's SheetPlaceX/SheetPlaceY are used.
    const QPointF place = a.at.value_or(QPointF(doc.SheetPlaceX, doc.SheetPlaceY));
    // The place is checked on every chosen page before the seal is built or anything is written.
    checkPlaceOnPages(facts, pages, place);
    const SealArtwork seal = stampSealFromDesign(doc, !a.raster);

    StampJob job{a.input, a.output, pages, {place.x(), place.y(), a.rotate}};
    // One flag confirms both cases: --force both replaces an existing output and stamps a signed
    // PDF.
    job.signatureConfirmed = job.overwriteConfirmed = a.force;
    // The warning goes to err, so standard output holds only the stamped PDF when that is the
    // target.
    if (facts.signedDocument && a.force)
        err << "kelvane: "
            << QCoreApplication::translate("kelvane::StampCommand",
                                           "warning: %1 carries a digital signature; the "
                                           "stamped copy's signature is no longer valid")
                   .arg(a.input)
            << "\n";
    // Only PdfConfirmationNeeded turns into exit code 1 with a --force hint; every other exception
    // leaves this function.
    try {
        const StampResult r = stampPdf(job, seal);
        if (!isStandardOutput(a.output)) // there the PDF is the output
            out << stampedText(r, a.input, a.output) << "\n";
    } catch (const PdfConfirmationNeeded& e) {
        err << "kelvane: " << e.message() << forceHint(e.reason()) << "\n";
        return 1;
    }
    return 0;
}

} // namespace kelvane
