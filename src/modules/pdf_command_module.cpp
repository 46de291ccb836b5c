// The commands on PDF files through the PDF module, loaded when one of them runs.
#include "cli/module_commands.h"
#include "modules/module_loading.h"

namespace kelvane {

int runPdfCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const auto run =
        reinterpret_cast<decltype(&kelvane_pdf_command)>(moduleSymbol(kPdfCommandEntry));
    return run(&args, &out, &err);
}

} // namespace kelvane
