#include "export/art_numbers.h"
#include "export/vector_writers.h"

#include <array>

namespace kelvane {

namespace {

// 0.001 mm: well inside the 0.01 mm the curves are flattened to.
constexpr int kMmDecimals = 3;
constexpr int kDxfUnitsMillimetres = 4;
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
    static const std::array<std::pair<int, Colour>, 7> basic{{{1, rgb(255, 0, 0)},
                                                              {2, rgb(255, 255, 0)},
                                                              {3, rgb(0, 255, 0)},
                                                              {4, rgb(0, 255, 255)},
                                                              {5, rgb(0, 0, 255)},
                                                              {6, rgb(255, 0, 255)},
                                                              {7, rgb(0, 0, 0)}}};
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

QByteArray layerName(std::size_t inkIndex) {
    return "INK" + QByteArray::number(qsizetype(inkIndex + 1));
}

void header(QByteArray& d) {
    group(d, 0, "SECTION");
    group(d, 2, "HEADER");
    group(d, 9, "$ACADVER");
    group(d, 1, "AC1009");
    group(d, 9, "$INSUNITS");
    group(d, 70, QByteArray::number(kDxfUnitsMillimetres));
    group(d, 9, "$MEASUREMENT");
    group(d, 70, "1");
    group(d, 0, "ENDSEC");
}

void layerTable(QByteArray& d, const VectorArt& art) {
    group(d, 0, "SECTION");
    group(d, 2, "TABLES");
    group(d, 0, "TABLE");
    group(d, 2, "LAYER");
    group(d, 70, QByteArray::number(qsizetype(art.inks.size())));
    for (std::size_t i = 0; i < art.inks.size(); ++i) {
        group(d, 0, "LAYER");
        group(d, 2, layerName(i));
        group(d, 70, "0");
        group(d, 62, QByteArray::number(aciColour(art.inks[i].colour)));
        group(d, 6, "CONTINUOUS");
    }
    group(d, 0, "ENDTAB");
    group(d, 0, "ENDSEC");
}

void polyline(QByteArray& d, const QByteArray& layer, const std::vector<ArtPoint>& points,
              double heightMm) {
    group(d, 0, "POLYLINE");
    group(d, 8, layer);
    group(d, 66, "1");
    group(d, 70, QByteArray::number(kClosedPolyline));
    for (const ArtPoint& p : points) {
        group(d, 0, "VERTEX");
        group(d, 8, layer);
        groupNumber(d, 10, p.x);
        groupNumber(d, 20, heightMm - p.y);
    }
    group(d, 0, "SEQEND");
    group(d, 8, layer);
}

} // namespace

QByteArray dxfDocument(const VectorArt& art) {
    QByteArray d;
    d.reserve(1 << 22);
    header(d);
    layerTable(d, art);
    group(d, 0, "SECTION");
    group(d, 2, "ENTITIES");
    for (std::size_t i = 0; i < art.inks.size(); ++i)
        for (const ArtCurve& c : art.inks[i].curves)
            polyline(d, layerName(i), flattenCurve(c, kDxfToleranceMm), art.heightMm);
    group(d, 0, "ENDSEC");
    group(d, 0, "EOF");
    return d;
}

} // namespace kelvane
