#pragma once
// "kelvane stamp a.pdf b.pdf ... -o outdir/": many PDFs (or the PDFs of a folder) sealed
// the same way into one folder. The seal is made once, by this process; worker processes
// (-j) read it from a private folder with the list of files and stamp their share, so a
// PDF that crashes a reader takes only its worker down and the others are still sealed.
#include "pdfapp/stamp_args.h"
#include "pdfstamp/seal_artwork.h"

#include <QTextStream>

namespace kelvane {

// Stamps every file; the exit code: 0 when all were sealed, 1 when any failed (each
// reported with its reason, the others sealed).
int stampManyFiles(const QStringList& args, const StampArgs& a, const SealArtwork& seal,
                   QPointF defaultPlaceCm, QTextStream& out, QTextStream& err);

// A worker's share of the files the parent planned; tells the parent about each file on
// a line of its own.
int runStampWorker(const StampArgs& a, QTextStream& out);

} // namespace kelvane
