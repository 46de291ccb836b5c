#pragma once
// Fills a document with the start-up design or with a saved design.
#include "document/seal_document.h"

#include <QString>

namespace kelvane {

void loadStartupDesign(SealDocument& doc);

// Reads a parameter file into doc; throws KelvaneError naming the file and the fault.
void loadDesignFile(SealDocument& doc, const QString& path);

} // namespace kelvane
