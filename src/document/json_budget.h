#pragma once
// What a JSON design may hold, checked over its bytes before any of it is parsed. A JSON
// parser builds the whole document before a reader can look at a count, so a string of
// 200 million characters or an array of 8 million contour segments would take gigabytes
// first. This pass only walks the text: each string and array is measured against the
// largest that its key ever holds in a design, every object against the most keys a
// design's objects have, and the whole against the most values a design can have; the
// first one over is refused with its path ("shape.segments: ..."). Text that is not
// JSON is left for the parser, which says where it went wrong.
#include <QByteArray>
#include <QString>

namespace kelvane {

// Empty when bytes stay inside a design's limits; otherwise "<path>: why".
QString checkJsonDesignBudget(const QByteArray& bytes);

} // namespace kelvane
