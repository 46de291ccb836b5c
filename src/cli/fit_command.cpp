// kelvane fit design.kvf -o fitted.kvf: every fit the layout findings call for applied,
// each change printed; the texts themselves are never changed (a short legal form is
// only offered). Exit 0 when the fitted design has no finding left, 1 when some remain,
// 2 when it could not run.
#include "app/design_loading.h"
#include "app/layout_check.h"
#include "cli/check_exit.h"
#include "cli/command_args.h"
#include "cli/output_target.h"
#include "document/design_capture.h"
#include "document/design_json.h"
#include "platform/output_file.h"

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

} // namespace

// Declared beside the command dispatcher (command_line.cpp).
int runFitCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    return runFinding(err, [&] {
        const FitRequest request = readRequest(args);
        checkOutputTarget(request.output, {request.design});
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
        // With the design on standard output, what was done goes beside it on stderr.
        QTextStream& said = isStandardOutput(request.output) ? err : out;
        for (const QString& change : outcome.changes)
            said << change << "\n";
        if (outcome.changes.isEmpty())
            said << QCoreApplication::translate("kelvane::FitCommand", "Nothing to fit") << "\n";
        const std::vector<LayoutFinding> left = layoutFindings(doc);
        for (const LayoutFinding& f : outcome.unmended)
            said << f.text << "\n";
        for (const LayoutFinding& f : left)
            said << QCoreApplication::translate("kelvane::FitCommand", "Left: %1").arg(f.text)
                 << "\n";
        if (!isStandardOutput(request.output))
            said << QCoreApplication::translate("kelvane::FitCommand", "Wrote %1")
                        .arg(request.output)
                 << "\n";
        said.flush();
        return left.empty() && outcome.unmended.empty() ? kExitNothingFound : kExitFound;
    });
}

} // namespace kelvane
