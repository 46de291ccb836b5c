// The modules' parts reached by a direct call: for tests, benchmarks and tools, which link
// the PDF code and the windows into themselves.
#include "app/module_entries.h"
#include "cli/module_commands.h"
#include "pdfapp/pdf_commands.h"

namespace kelvane {

int runPdfCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    return runPdfAppCommand(args, out, err);
}

bool readLogoInk(const QByteArray& data, int threshold, LogoInk& ink) {
    return kelvane_logo_ink(&data, threshold, &ink);
}

} // namespace kelvane
