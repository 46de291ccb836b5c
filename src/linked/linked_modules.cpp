// The modules' parts reached by a direct call: for tests, benchmarks and tools, which link
// the PDF code and the windows into themselves.
#include "cli/module_commands.h"
#include "pdfapp/pdf_commands.h"

namespace kelvane {

int runPdfCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    return runPdfAppCommand(args, out, err);
}

} // namespace kelvane
