#pragma once
// The entry points of the program's modules. The window (Qt Widgets, printing, SVG) and
// the commands on PDF files (qpdf, Poppler) live in shared libraries of their own, so that
// the drawing commands never load or relocate those libraries: the program loads a module
// when one of its parts runs (modules/), while tests and tools link everything (linked/).
#include <QStringList>
#include <QTextStream>

extern "C" {
// The window: the whole session, from the QApplication to its exit code.
int kelvane_window_main(int* argc, char** argv);
// One command on PDF files, args[0] being its name.
int kelvane_pdf_command(const QStringList* args, QTextStream* out, QTextStream* err);
}

namespace kelvane {

struct ModuleEntry {
    const char* module; // libkelvane-<module>.so
    const char* symbol;
};
constexpr ModuleEntry kWindowEntry{"window", "kelvane_window_main"};
constexpr ModuleEntry kPdfCommandEntry{"pdf", "kelvane_pdf_command"};

} // namespace kelvane
