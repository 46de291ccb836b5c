#pragma once
// The commands on PDF files, all in the PDF module (qpdf, Poppler). Their lines of the
// usage text stay in the table of cli/command_line.cpp, which hands them to this module.
#include <QStringList>
#include <QTextStream>

namespace kelvane {

// Runs the PDF command named by args.first(); returns the exit code.
int runPdfAppCommand(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace kelvane
