// kelvane fit design.kvf -o fitted.kvf: every fit the layout findings call for applied,
// each change printed; the texts themselves are never changed (a short legal form is
// only offered). Exit 0 when the fitted design has no finding left, 1 when some remain,
// 2 when it could not run.
#include "app/design_loading.h"
#include "app/layout_check.h"
#include "cli/check_exit.h"
#include "cli/command_args.h"
#include "document/design_capture.h"
#include "document/design_json.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace kelvane {

namespace {

struct FitRequest {
    QString design;
    QString output;
};

FitRequest readRequest(const QStringList& args) {
    FitRequest request;
    CommandArgs reader(args);
    request.design = reader.walk([&](const QString& o) {
        if (o != QLatin1String("-o") && o != QLatin1String("--output"))
            return false;
        request.output =
            reader.value(QCoreApplication::translate("kelvane::FitCommand", "a file name"));
        return true;
    });
    if (request.design.isEmpty() || request.output.isEmpty())
        throw KelvaneError(QCoreApplication::translate(
            "kelvane::FitCommand", "fit needs a design and an output: kelvane fit design.kvf -o "
                                   "fitted.kvf"));
    return request;
}

// The fitted design goes to a new or regular file that is not the design read.
void checkOutput(const FitRequest& request) {
    const QFileInfo in(request.design), out(request.output);
    if (out.isSymLink())
        throw KelvaneError(
            QCoreApplication::translate("kelvane::FitCommand",
                                        "%1 is a link; fit writes only to a file of its own")
                .arg(request.output));
    if (out.exists() && !out.isFile())
        throw KelvaneError(
            QCoreApplication::translate("kelvane::FitCommand", "%1 is not a regular file")
                .arg(request.output));
    if (out.exists() && in.canonicalFilePath() == out.canonicalFilePath())
        throw KelvaneError(QCoreApplication::translate(
            "kelvane::FitCommand",
            "fit does not overwrite the design it reads: choose another output file"));
}

} // namespace

// Declared beside the command dispatcher (command_line.cpp).
int runFitCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    return runFinding(err, [&] {
        const FitRequest request = readRequest(args);
        checkOutput(request);
        SealDocument doc;
        loadStartupDesign(doc);
        const DesignFileResult read = readDesignInto(request.design, doc);
        if (!read.ok())
            throw KelvaneError(read.message);
        if (!ShapeIsDefined(doc))
            throw KelvaneError(QCoreApplication::translate("kelvane::FitCommand",
                                                           "%1 has no shape: Set the shape!")
                                   .arg(request.design));
        const FitOutcome outcome = fitDesign(doc);
        const DesignFileResult written = writeDesignAnyFormat(request.output, captureDesign(doc));
        if (!written.ok())
            throw KelvaneError(written.message);
        for (const QString& change : outcome.changes)
            out << change << "\n";
        if (outcome.changes.isEmpty())
            out << QCoreApplication::translate("kelvane::FitCommand", "Nothing to fit") << "\n";
        const std::vector<LayoutFinding> left = layoutFindings(doc);
        for (const LayoutFinding& f : outcome.unmended)
            out << f.text << "\n";
        for (const LayoutFinding& f : left)
            out << QCoreApplication::translate("kelvane::FitCommand", "Left: %1").arg(f.text)
                << "\n";
        out << QCoreApplication::translate("kelvane::FitCommand", "Wrote %1").arg(request.output)
            << "\n";
        out.flush();
        return left.empty() && outcome.unmended.empty() ? kExitNothingFound : kExitFound;
    });
}

} // namespace kelvane
