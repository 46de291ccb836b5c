// kelvane_emblem_runs OUTPUT.cpp: writes the built-in emblem's stored runs
// (src/centre/emblem_runs.cpp) from the emblem drawn on the canvas. scripts/update-emblem
// runs it.
#include "centre/emblem.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

namespace {

// The ink spans of row y as first pixel and pixel after the last.
QList<int> inkSpans(const QImage& emblem, int y) {
    // Spans come back as a flat list of pairs: a row with ink at x 3 to 5 and at x 9 gives 3, 6,
    // 9, 10.
    QList<int> spans;
    for (int x = 0; x < emblem.width();) {
        // Pixels of any index other than 0 are passed over; runs of index 0 are the ink this
        // collects.
        if (emblem.pixelIndex(x, y) != 0) {
            ++x;
            continue;
        }
        const int from = x;
        // The width check comes first, so a span reaching the right edge ends at width().
        while (x < emblem.width() && emblem.pixelIndex(x, y) == 0)
            ++x;
        spans << from << x;
    }
    return spans;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // A wrong argument count exits with 2 before anything is drawn or written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelvane_emblem_runs OUTPUT.cpp\n");
        return 2;
    }
    const QImage emblem = kelvane::drawnBuiltInEmblem();
    QFile file(QString::fromLocal8Bit(argv[1]));
    // Truncate makes sure a shorter table leaves none of the old file's bytes after it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 2;
    }
    QTextStream out(&file);
    out << "// Written by scripts/update-emblem from drawnBuiltInEmblem() (emblem.cpp): do not\n"
           "// edit. Each row: the number of ink spans, then each span's first pixel and the\n"
           "// pixel after its last.\n"
           "#include \"centre/emblem_runs.h\"\n\n"
           "#include <iterator>\n\n"
           "namespace kelvane {\n\n"
           "// clang-format off\n"
           "const std::uint16_t kBuiltInEmblemRuns[] = {\n";
    for (int y = 0; y < emblem.height(); ++y) {
        const QList<int> spans = inkSpans(emblem, y);
        // Each row begins with its span count, half the list's length, so a row with no ink is
        // written as a lone 0.
        out << "    " << spans.size() / 2 << ",";
        for (int v : spans)
            out << " " << v << ",";
        out << "\n";
    }
    out << "};\n"
           "// clang-format on\n"
           "const std::size_t kBuiltInEmblemRunsSize = std::size(kBuiltInEmblemRuns);\n\n"
           "} // namespace kelvane\n";
    return 0;
}
