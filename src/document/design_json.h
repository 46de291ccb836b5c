#pragma once
// The readable form of a design (".json"): every item of the parameter file named by
// what it means, grouped by the part of the seal it belongs to (shape, frame, ring
// text, centre, ink and effects, sheet, the window's controls, working values). Pictures
// are PNG in base64, the editors' texts paragraphs of runs with their font, size,
// style, colour and character set. docs/design-json.md describes every key.
//
// Converting a parameter file to JSON and back gives the same bytes: where a picture
// or a text would not come back byte for byte from its PNG or its runs (a bitmap file
// or RTF document made by another program), the exact file rides along ("bmp", "rtf").
// Reading refuses a missing or unknown key, a wrong type and a value out of range with
// the key's path ("shape.radius: expected a number, found a string").
#include "document/parameter_file.h"

#include <QByteArray>
#include <QString>

namespace kelvane {

constexpr int kDesignJsonVersion = 1;
inline constexpr const char* kDesignJsonFormat = "kelvane-design";

DesignFileResult encodeDesignJson(const DesignFile& design, const QString& fileName,
                                  QByteArray& out);
DesignFileResult decodeDesignJson(const QByteArray& bytes, const QString& fileName,
                                  DesignFile& out);

// True when path names a readable design (".json", any case).
bool isJsonDesignPath(const QString& path);

// Reads or writes a design as a parameter file or, for a ".json" path, as JSON.
DesignFileResult readDesignAnyFormat(const QString& path, DesignFile& out);
DesignFileResult writeDesignAnyFormat(const QString& path, const DesignFile& design);

} // namespace kelvane
