#pragma once
// A letter-like PDF for the PDF benchmarks: every A4 page holds forty lines of text.
#include <QString>

namespace kelvane {

void writeLetterPdf(const QString& path, int pages);

} // namespace kelvane
