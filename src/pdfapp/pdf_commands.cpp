#include "pdfapp/pdf_commands.h"

#include "app/module_entries.h"
#include "platform/errors.h"

#include <QCoreApplication>

namespace kelvane {

// Each defined in the file of its command.
int runStampCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runSignCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runVerifyCommand(const QStringList& args, QTextStream& out, QTextStream& err);

namespace {

// A PDF command added to the program adds its line here and one in the table of
// cli/command_line.cpp, whose routine is runPdfCommand.
struct PdfCommand {
    const char* name;
    int (*run)(const QStringList& args, QTextStream& out, QTextStream& err);
};

const PdfCommand kPdfCommands[] = {
    {"stamp", runStampCommand},
    {"sign", runSignCommand},
    {"verify", runVerifyCommand},
};

} // namespace

int runPdfAppCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const QString name = args.isEmpty() ? QString() : args.first();
    for (const PdfCommand& c : kPdfCommands)
        if (name == QLatin1String(c.name))
            return c.run(args, out, err);
    throw KelvaneError(
        QCoreApplication::translate("kelvane::PdfCommands", "%1 is not a command on PDF files")
            .arg(name));
}

} // namespace kelvane

extern "C" int kelvane_pdf_command(const QStringList* args, QTextStream* out, QTextStream* err) {
    return kelvane::runPdfAppCommand(*args, *out, *err);
}
