#pragma once
// Commands whose code lives in a module of the program (app/module_entries.h): the
// commands on PDF files. Their line of the command table names runPdfCommand, which the
// program defines by loading the PDF module (modules/) and programs that link everything
// by calling it directly (linked/).
#include <QStringList>
#include <QTextStream>

namespace kelvane {

int runPdfCommand(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace kelvane
