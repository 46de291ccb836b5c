// kelvane check-art [design.kvf] [--min-line 0.3] [--min-gap 0.3] [--min-text 1.5]
// Prints what would not survive engraving, one finding a line; exit 1 when there is any,
// 2 when the design cannot be read or an option is wrong.
#include "app/design_drawing.h"
#include "app/engraving_review.h"
#include "app/length_text.h"
#include "cli/check_exit.h"
#include "cli/command_args.h"

#include <QCoreApplication>
#include <QTextStream>
#include <malloc.h>

namespace kelvane {

namespace {

// The check's rasters and grids, a megabyte and more each, are made on three threads and
// freed one after another. Left to itself, the C library keeps freed blocks of this size
// in each thread's heap once a larger one has been returned: the process would hold their
// sum instead of those alive at once. Blocks from here up go back to the system when freed.
constexpr int kBlockReturnedWhenFreed = 1 << 20;

} // namespace

int runCheckArtCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    mallopt(M_MMAP_THRESHOLD, kBlockReturnedWhenFreed);
    return runFinding(err, [&] {
        EngravingLimits limits;
        CommandArgs reader(args);
        const QString design = reader.walk([&](const QString& o) {
            if (o == QLatin1String("--min-line"))
                limits.minLineMm = reader.mmValue();
            else if (o == QLatin1String("--min-gap"))
                limits.minGapMm = reader.mmValue();
            else if (o == QLatin1String("--min-text"))
                limits.minTextMm = reader.mmValue();
            else
                return false;
            return true;
        });
        SealDocument doc;
        loadDesignForDrawing(doc, design);
        const EngravingReview review = reviewEngraving(doc, limits, ReviewPicture::None);
        for (const QString& f : review.findings)
            out << f << "\n";
        if (review.findings.isEmpty())
            out << QCoreApplication::translate("kelvane::CheckArtCommand",
                                               "Ready for engraving: no line under %1 mm, no gap "
                                               "under %2 mm, no capitals under %3 mm")
                       .arg(millimetreText(limits.minLineMm), millimetreText(limits.minGapMm),
                            millimetreText(limits.minTextMm))
                << "\n";
        out.flush();
        return review.findings.isEmpty() ? kExitNothingFound : kExitFound;
    });
}

} // namespace kelvane
