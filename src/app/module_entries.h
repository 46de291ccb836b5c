#pragma once
// The entry points of the program's modules. The window (Qt Widgets, printing, SVG), the
// commands on PDF files (qpdf, Poppler), the logo reader (Qt Svg, Poppler) and the
// tracing and TIFF writing (potrace, libtiff) live in shared libraries of their own, so
// that the drawing commands never load or relocate those libraries: the program loads a
// module when one of its parts runs (modules/), while tests and tools link everything
// (linked/, and the bilevel library's own direct calls).
#include "bilevel/bilevel_entry.h"
#include "logo/logo_entry.h"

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
constexpr ModuleEntry kLogoInkEntry{"logo", "kelvane_logo_ink"};
// The bilevel module's entries are reached through bilevel/bilevel_calls.h.
constexpr ModuleEntry kBilevelOutlinesEntry{"bilevel", "kelvane_bilevel_outlines"};
constexpr ModuleEntry kBilevelTiffEntry{"bilevel", "kelvane_bilevel_group4_tiff"};

// The ink of a logo kept as SVG or PDF (kelvane_logo_ink), through the logo module in the
// program and by a direct call where everything is linked. Throws KelvaneError when the
// module cannot be loaded.
bool readLogoInk(const QByteArray& data, int threshold, LogoInk& ink);

} // namespace kelvane
