/*
 * Writes vector art as an ASCII DXF in millimetres: a header, a layer table, then an ENTITIES
 * section of polylines. Every ink gets a layer named after its colour with the nearest basic ACI
 * colour, and CUT and MARKS layers appear only when the art has a cut line or marks. Curves are
 * flattened to kDxfToleranceMm and written through group(), the code-line/value-line pair, with
 * coordinates to three decimals and y mirrored through the art's height.
 */
#include "export/art_numbers.h"
#include "export/vector_writers.h"

#include <array>
#include <vector>

namespace kelvane {

namespace {

// 0.001 mm: well inside the 0.01 mm the curves are flattened to.
constexpr int kMmDecimals = 3;
// $INSUNITS code 4 is millimetres in the DXF standard.
constexpr int kDxfUnitsMillimetres = 4;
// Bit 1 of the polyline's group-70 flags closes it back to its first vertex.
constexpr int kClosedPolyline = 1;

// A group: its code on one line, its value on the next.
void group(QByteArray& d, int code, const QByteArray& value) {
    d.append(QByteArray::number(code));
    d.append('\n');
    d.append(value);
    d.append('\n');
}
void groupNumber(QByteArray& d, int code, double v) {
    d.append(QByteArray::number(code));
    d.append('\n');
    appendNumber(d, v, kMmDecimals);
    d.append('\n');
}

// The nearest of the seven basic AutoCAD colours (7 is black on a white sheet).
int aciColour(Colour c) {
    // Squared RGB distance to each entry picks the index; rgb(200, 30, 30) is 4825 from red, 41800
    // from black and 54550 from magenta, so it gets 1. On a tie the earlier entry wins, since only
    // a strictly smaller distance replaces it.
    static const std::array<std::pair<int, Colour>, 7> basic{{{1, rgb(255, 0, 0)},
                                                              {2, rgb(255, 255, 0)},
                                                              {3, rgb(0, 255, 0)},
                                                              {4, rgb(0, 255, 255)},
                                                              {5, rgb(0, 0, 255)},
                                                              {6, rgb(255, 0, 255)},
                                                              {7, rgb(0, 0, 0)}}};
    // The start distance exceeds the largest possible, 3 * 255 * 255 = 195075, so the first entry
    // always replaces it.
    int best = 7, bestDistance = 1 << 30;
    for (const auto& [index, colour] : basic) {
        const int dr = redOf(c) - redOf(colour), dg = greenOf(c) - greenOf(colour),
                  db = blueOf(c) - blueOf(colour);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = index;
        }
    }
    return best;
}

constexpr const char* kCutLayer = "CUT";
constexpr const char* kMarksLayer = "MARKS";
constexpr int kOpenPolyline = 0;
// The cut line in magenta, the marks in black on a white sheet.
constexpr int kCutAci = 6;
constexpr int kMarksAci = 7;

struct DxfLayer {
    QByteArray name;
    int aci = 7;
};

std::vector<DxfLayer> layersOf(const VectorArt& art) {
    std::vector<DxfLayer> layers;
    for (const InkShape& ink : art.inks)
        layers.push_back({inkName(ink.colour), aciColour(ink.colour)});
    if (!art.cutLine.empty())
        layers.push_back({kCutLayer, kCutAci});
    if (!art.marks.lines.empty() || !art.marks.circles.empty())
        layers.push_back({kMarksLayer, kMarksAci});
    return layers;
}

void header(QByteArray& d) {
    group(d, 0, "SECTION");
    group(d, 2, "HEADER");
    group(d, 9, "$ACADVER");
    // AC1009 declares the R12 format, which matches the POLYLINE, VERTEX and SEQEND entities
    // below.
    group(d, 1, "AC1009");
    group(d, 9, "$INSUNITS");
    group(d, 70, QByteArray::number(kDxfUnitsMillimetres));
    group(d, 9, "$MEASUREMENT");
    // $MEASUREMENT 1 selects metric.
    group(d, 70, "1");
    group(d, 0, "ENDSEC");
}

void layerTable(QByteArray& d, const std::vector<DxfLayer>& layers) {
    group(d, 0, "SECTION");
    group(d, 2, "TABLES");
    group(d, 0, "TABLE");
    group(d, 2, "LAYER");
    // The table's entry count must match the LAYER records that follow.
    group(d, 70, QByteArray::number(qsizetype(layers.size())));
    for (const DxfLayer& layer : layers) {
        group(d, 0, "LAYER");
        group(d, 2, layer.name);
        group(d, 70, "0");
        group(d, 62, QByteArray::number(layer.aci));
        group(d, 6, "CONTINUOUS");
    }
    group(d, 0, "ENDTAB");
    group(d, 0, "ENDSEC");
}

void polyline(QByteArray& d, const QByteArray& layer, const std::vector<ArtPoint>& points,
              double heightMm, int flags = kClosedPolyline) {
    group(d, 0, "POLYLINE");
    group(d, 8, layer);
    // Group 66 set to 1 says VERTEX entities follow, ended by SEQEND.
    group(d, 66, "1");
    group(d, 70, QByteArray::number(flags));
    for (const ArtPoint& p : points) {
        group(d, 0, "VERTEX");
        group(d, 8, layer);
        groupNumber(d, 10, p.x);
        // The art's y is mirrored through its height, so a point at y = 0 lands at heightMm.
        groupNumber(d, 20, heightMm - p.y);
    }
    group(d, 0, "SEQEND");
    group(d, 8, layer);
}

} // namespace

QByteArray dxfDocument(const VectorArt& art) {
    QByteArray d;
    // Reserving 4 MiB up front keeps the many small appends from regrowing the buffer repeatedly.
    d.reserve(1 << 22);
    header(d);
    // layersOf applies the same emptiness tests as the entity loops below, so every layer an
    // entity names appears in the table.
    layerTable(d, layersOf(art));
    group(d, 0, "SECTION");
    group(d, 2, "ENTITIES");
    for (const InkShape& ink : art.inks) {
        const QByteArray layer = inkName(ink.colour);
        for (const ArtCurve& c : ink.curves)
            polyline(d, layer, flattenCurve(c, kDxfToleranceMm), art.heightMm);
        for (const ArtFill& f : ink.fills)
            for (const ArtCurve& c : f.curves)
                polyline(d, layer, flattenCurve(c, kDxfToleranceMm), art.heightMm);
    }
    for (const ArtCurve& c : art.cutLine)
        polyline(d, kCutLayer, flattenCurve(c, kDxfToleranceMm), art.heightMm);
    for (const ArtLine& l : art.marks.lines)
        polyline(d, kMarksLayer, {l.from, l.to}, art.heightMm, kOpenPolyline);
    for (const ArtCurve& c : art.marks.circles)
        polyline(d, kMarksLayer, flattenCurve(c, kDxfToleranceMm), art.heightMm);
    group(d, 0, "ENDSEC");
    group(d, 0, "EOF");
    return d;
}

} // namespace kelvane
