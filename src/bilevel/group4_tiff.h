#pragma once
// One-bit TIFF through libtiff, which the bilevel module holds so that the drawing
// commands never map libtiff and the image libraries it stands on.
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelvane {

// One-bit rows, bytesPerRow bytes each, the leftmost pixel in the most significant bit;
// a set bit is ink.
struct PackedRows {
    int width = 0, height = 0;
    std::size_t bytesPerRow = 0;
    std::vector<std::uint8_t> bytes;

    PackedRows() = default;
    PackedRows(int w, int h)
        : width(w), height(h), bytesPerRow(std::size_t((w + 7) / 8)),
          bytes(bytesPerRow * std::size_t(h), 0) {}
    std::uint8_t* row(int y) { return bytes.data() + std::size_t(y) * bytesPerRow; }
    const std::uint8_t* row(int y) const { return bytes.data() + std::size_t(y) * bytesPerRow; }
};

enum class TiffOutcome {
    Written,
    NotStarted, // libtiff could not open its output
    NotWritten, // a row or the directory could not be written
};

// The rows as a TIFF of one strip, CCITT Group 4, black ink on white, with dpi in its
// resolution tags, into tiff.
TiffOutcome writeGroup4Tiff(const PackedRows& rows, int dpi, QByteArray& tiff);

} // namespace kelvane
