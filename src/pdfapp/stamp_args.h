#pragma once
// What "kelvane stamp" was asked to do: the files, where the seal goes on each page and
// how it looks.
#include "pdfstamp/across_pages.h"
#include "pdfstamp/text_search.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace kelvane {

// The seal at a text: centred on the words' box, moved by offsetMm (x right, y down).
struct AtTextArgs {
    QString text;
    QPointF offsetMm;
    TextOccurrence occurrence = TextOccurrence::First;
};

// A seal across the pages' edge.
struct AcrossArgs {
    QString pages = QStringLiteral("all");
    PageEdge edge = PageEdge::Right;
    int slicesMax = kDefaultSlicesMax;
};

struct StampArgs {
    QStringList inputs; // PDF files or folders of them
    QString output, design;
    std::optional<QString> pages;
    std::optional<QPointF> at; // cm
    double rotate = 0;
    bool raster = false, force = false;
    std::optional<AtTextArgs> atText;
    std::optional<AcrossArgs> across;
    double jitterDeg = 0;
    int inkEffect = 0;
    std::optional<std::uint32_t> seed;
    int jobs = 0; // 0: one per core
    // A worker process of a stamp of many files: its share k of n, and the private
    // folder where the parent left the seal and the list of files.
    int workerIndex = -1, workerCount = 0;
    QString workFolder;
};

// Throws KelvaneError naming a bad option or value.
StampArgs parseStampArgs(const QStringList& args);

// Many files are stamped into a folder: several inputs, a folder as input, or an output
// named as a folder (ending with a slash).
bool stampsManyFiles(const StampArgs& a);

} // namespace kelvane
