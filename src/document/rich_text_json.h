#pragma once
// The pictures and formatted texts of a design in its JSON form.
//
// A picture is {"bitsPerPixel": n, "png": base64}: the bitmap file stored in the
// parameter file is made again from the PNG at that depth. A text is
// {"paragraphs": [{"runs": [{"text", "font", "size", "bold", "italic", "underline",
// "strikeOut", "colour", "charset"}]}]}: the RTF document is written again from the runs.
// When that would not give back the stored bytes (a file made by another program), the
// exact bytes ride along as "bmp" (base64) or "rtf" (the RTF text) and are used instead.
#include "document/json_fields.h"

#include <QByteArray>
#include <QTextDocument>
#include <memory>

namespace kelvane {

void pictureFields(JsonFields& j, QByteArray& bitmapFile);
void richTextFields(JsonFields& j, QByteArray& rtf);

// An empty editor document as the window's editors start: Arial 15 pt by default.
std::unique_ptr<QTextDocument> newEditorTextDocument();

} // namespace kelvane
