// kelvane check design.kvf [--json]: the design file read and checked, then its layout
// measured; every problem and finding printed. Exit 0 nothing found, 1 findings, 2 the
// file could not be read or the arguments are wrong.
#include "app/design_fonts.h"
#include "app/design_loading.h"
#include "app/layout_check.h"
#include "cli/check_exit.h"
#include "cli/command_args.h"
#include "cli/finding_output.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

namespace kelvane {

namespace {

// A problem of the design as a whole, before its layout.
struct DesignProblem {
    QString kind; // as --json names it
    // Translated message, printed as is in text mode and under "text" in JSON.
    QString text;
};

// Yields at most two problems, the missing shape before the missing fonts, in the order they are
// printed; all missing fonts of the three texts share one message.
std::vector<DesignProblem> designProblems(const SealDocument& doc) {
    std::vector<DesignProblem> problems;
    if (!ShapeIsDefined(doc))
        problems.push_back(
            {QStringLiteral("no-shape"),
             QCoreApplication::translate("kelvane::CheckCommand",
                                         "The design has no shape: Set the shape!")});
    const QStringList fonts =
        missingFonts({doc.TopLines.get(), doc.BottomLines.get(), doc.CentreLines.get()});
    if (!fonts.isEmpty())
        problems.push_back({QStringLiteral("missing-font"), missingFontsMessage(fonts)});
    return problems;
}

struct CheckRequest {
    QString design;
    bool json = false;
};

// The callback takes only --json; returning false leaves any other option to CommandArgs. An empty
// design path is thrown as a KelvaneError for runFinding to report.
CheckRequest readRequest(const QStringList& args) {
    CheckRequest request;
    CommandArgs reader(args);
    request.design = reader.walk([&](const QString& o) {
        if (o != QLatin1String("--json"))
            return false;
        request.json = true;
        return true;
    });
    if (request.design.isEmpty())
        throw KelvaneError(QCoreApplication::translate(
            "kelvane::CheckCommand",
            "check needs a design file: kelvane check design.kvf [--json]"));
    return request;
}

void printText(const CheckRequest& request, const std::vector<DesignProblem>& problems,
               const std::vector<LayoutFinding>& findings, QTextStream& out) {
    // The byte count comes from QFileInfo::size of the path as given.
    out << QCoreApplication::translate("kelvane::CheckCommand",
                                       "%1: a sound design file (%2 bytes)")
               .arg(request.design, QString::number(QFileInfo(request.design).size()))
        << "\n";
    for (const DesignProblem& p : problems)
        out << p.text << "\n";
    for (const LayoutFinding& f : findings)
        out << f.text << "\n";
    // Problems and findings are counted together, and the count is passed as n so the translation
    // can choose its plural form: one problem and two findings print 3.
    const std::size_t count = problems.size() + findings.size();
    if (count == 0)
        out << QCoreApplication::translate("kelvane::CheckCommand",
                                           "No layout findings: every text keeps clear of the rest")
            << "\n";
    else
        out << QCoreApplication::translate("kelvane::CheckCommand", "%n finding(s)", nullptr,
                                           int(count))
            << "\n";
}

void printJson(const CheckRequest& request, const std::vector<DesignProblem>& problems,
               const std::vector<LayoutFinding>& findings, QTextStream& out) {
    // Problems come first as kind and text pairs, then findings in findingJson's form, so both
    // share one list.
    QJsonArray list;
    for (const DesignProblem& p : problems)
        list.append(
            QJsonObject{{QStringLiteral("kind"), p.kind}, {QStringLiteral("text"), p.text}});
    for (const LayoutFinding& f : findings)
        list.append(findingJson(f));
    const QJsonObject root{{QStringLiteral("file"), request.design},
                           {QStringLiteral("bytes"), QFileInfo(request.design).size()},
                           {QStringLiteral("findings"), list}};
    out << QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace

// Declared beside the command dispatcher (command_line.cpp).
int runCheckCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    // The startup design is loaded before the file is read into it. A failed read is thrown for
    // runFinding to report, and any problem or finding makes the exit code kExitFound.
    return runFinding(err, [&] {
        const CheckRequest request = readRequest(args);
        SealDocument doc;
        loadStartupDesign(doc);
        const DesignFileResult r = readDesignInto(request.design, doc);
        if (!r.ok())
            throw KelvaneError(r.message);
        const std::vector<DesignProblem> problems = designProblems(doc);
        // Without a shape there is nothing to lay out; a missing font still has a layout,
        // drawn in the face that stands in for it.
        const std::vector<LayoutFinding> findings =
            ShapeIsDefined(doc) ? layoutFindings(doc) : std::vector<LayoutFinding>();
        if (request.json)
            printJson(request, problems, findings, out);
        else
            printText(request, problems, findings, out);
        out.flush();
        return problems.empty() && findings.empty() ? kExitNothingFound : kExitFound;
    });
}

} // namespace kelvane
