#pragma once
// Fills a document with the start-up design or with a saved design.
#include "document/parameter_file.h"
#include "document/seal_document.h"

#include <QString>

namespace kelvane {

// Where the start-up centre pictures come from: the emblem file "rusgerb.bmp" is read
// only by what draws them (the window, render without a design); whatever reads a design
// file over them, or only describes it, takes the built-in emblem.
enum class StartupEmblem { BuiltIn, FromFile };

void loadStartupDesign(SealDocument& doc, StartupEmblem emblem = StartupEmblem::BuiltIn);

// Reads a design file (.kvf or .json) and checks every item, picture and text; doc is
// touched only when all of it is sound.
DesignFileResult readDesignInto(const QString& path, SealDocument& doc);

// Reads a parameter file into doc; throws KelvaneError naming the file and the fault.
void loadDesignFile(SealDocument& doc, const QString& path);

} // namespace kelvane
