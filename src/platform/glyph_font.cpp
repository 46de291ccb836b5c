#include "platform/glyph_font.h"

#include "platform/font_answer_store.h"
#include "platform/font_availability.h"
#include "platform/symbol_maps.h"

#include <QFont>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QtEndian>
#include <cmath>
#include <unordered_map>

namespace kelvane {

namespace {

// Faces tried, in this order, for a character the chosen face lacks: broad Unicode
// coverage first, then the symbol collection.
const char* const kFallbackFamilies[] = {"DejaVu Sans", "Symbola", "Liberation Sans",
                                         "DejaVu Math TeX Gyre", "Droid Sans Fallback"};

// Vertical metrics of a face in units of its own cell height (ascent + descent = 1).
struct CellMetrics {
    double ascent = 0.8;
    double underlinePos = 0.1;  // below the baseline
    double strikeOutPos = 0.25; // above the baseline
    double lineThickness = 0.05;
};

// A chosen face with its cell height at the measuring size.
struct Face {
    QRawFont raw;
    double cell = 1.0; // pixels at kMeasuringPixelSize
    CellMetrics metrics;
};

// One character of one face and style, ready to measure and to draw.
struct Glyph {
    QPainterPath outline; // in cell units, origin at the top-left of the cell
    double advance = 0;   // in cell units of the face that draws it
    CellMetrics metrics;
    ResolvedGlyph resolved;
};

QString faceKey(const GlyphFontSpec& f) {
    return f.face + QLatin1Char('\x1f') + QString::number(f.charset) +
           QLatin1Char(f.bold ? 'B' : '-') + QLatin1Char(f.italic ? 'I' : '-');
}

std::unordered_map<QString, Face>& faceCache() {
    static std::unordered_map<QString, Face> cache;
    return cache;
}
std::unordered_map<QString, Glyph>& glyphCache() {
    static std::unordered_map<QString, Glyph> cache;
    return cache;
}

// The cell height in pixels as the Windows font mapper takes it: usWinAscent +
// usWinDescent of the OS/2 table scaled to the em, or the face's ascent + descent.
double cellHeightOf(const QRawFont& raw) {
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray head = raw.fontTable("head");
    if (os2.size() >= 78 && head.size() >= 20) {
        const auto* o = reinterpret_cast<const uchar*>(os2.constData());
        const auto* h = reinterpret_cast<const uchar*>(head.constData());
        const double winAscent = qFromBigEndian<quint16>(o + 74);
        const double winDescent = qFromBigEndian<quint16>(o + 76);
        const double unitsPerEm = qFromBigEndian<quint16>(h + 18);
        if (unitsPerEm > 0 && winAscent + winDescent > 0)
            return (winAscent + winDescent) * raw.pixelSize() / unitsPerEm;
    }
    return std::max(1.0, raw.ascent() + raw.descent());
}

CellMetrics metricsOf(const QRawFont& raw, double cell) {
    CellMetrics m;
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray head = raw.fontTable("head");
    double ascent = raw.ascent();
    if (os2.size() >= 78 && head.size() >= 20) {
        const auto* o = reinterpret_cast<const uchar*>(os2.constData());
        const double unitsPerEm =
            qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(head.constData()) + 18);
        if (unitsPerEm > 0)
            ascent = qFromBigEndian<quint16>(o + 74) * raw.pixelSize() / unitsPerEm;
    }
    m.ascent = ascent / cell;
    m.underlinePos = std::max(raw.underlinePosition(), raw.lineThickness()) / cell;
    m.lineThickness = std::max(raw.lineThickness(), raw.pixelSize() / 20.0) / cell;
    m.strikeOutPos = (raw.xHeight() > 0 ? raw.xHeight() / 2 : raw.ascent() / 3) / cell;
    return m;
}

QRawFont rawFontOfFamily(const QString& family, bool bold, bool italic) {
    QFont font(family);
    font.setPixelSize(qRound(kMeasuringPixelSize));
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferNoHinting);
    return QRawFont::fromFont(font);
}

// The face the font configuration draws family in, asked once per process and kept for
// later commands where they are kept.
QRawFont rawFontFor(const QString& family, bool bold, bool italic) {
    const FontQuestion question{FontQuestionKind::Face, family, bold, italic};
    if (const std::optional<QString> kept = rememberedAnswer(question))
        return kept->isEmpty() ? QRawFont() : rawFontOfFamily(*kept, bold, italic);
    QRawFont raw = rawFontOfFamily(family, bold, italic);
    rememberAnswer(question, raw.isValid() ? raw.familyName() : QString());
    return raw;
}

const Face& faceFor(const GlyphFontSpec& fontSpec) {
    auto& cache = faceCache();
    const QString key = faceKey(fontSpec);
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    Face f;
    f.raw = rawFontFor(fontSpec.face, fontSpec.bold, fontSpec.italic);
    f.cell = f.raw.isValid() ? cellHeightOf(f.raw) : kMeasuringPixelSize;
    if (f.raw.isValid())
        f.metrics = metricsOf(f.raw, f.cell);
    return cache.emplace(key, std::move(f)).first->second;
}

quint32 glyphIndexIn(const QRawFont& raw, char32_t ch) {
    if (!raw.isValid())
        return 0;
    const QString s = QString::fromUcs4(&ch, 1);
    const QList<quint32> idx = raw.glyphIndexesForString(s);
    return idx.size() == 1 ? idx.front() : 0;
}

// Qt's own choice of a face for ch when none of ours has it.
QRawFont layoutFallback(const GlyphFontSpec& fontSpec, char32_t ch, quint32& index) {
    QFont font(fontSpec.face);
    font.setPixelSize(qRound(kMeasuringPixelSize));
    font.setBold(fontSpec.bold);
    font.setItalic(fontSpec.italic);
    QTextLayout layout(QString::fromUcs4(&ch, 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> idx = run.glyphIndexes();
        if (!idx.isEmpty() && idx.front() != 0) {
            index = idx.front();
            return run.rawFont();
        }
    }
    index = 0;
    return {};
}

QRawFont systemFallback(const GlyphFontSpec& fontSpec, char32_t ch, quint32& index) {
    const FontQuestion question{FontQuestionKind::Fallback, fontSpec.face, fontSpec.bold,
                                fontSpec.italic, ch};
    if (const std::optional<QString> kept = rememberedAnswer(question)) {
        index = 0;
        if (kept->isEmpty())
            return {};
        // The family that has ch draws it first in a layout of its own name.
        GlyphFontSpec answered = fontSpec;
        answered.face = *kept;
        return layoutFallback(answered, ch, index);
    }
    QRawFont raw = layoutFallback(fontSpec, ch, index);
    rememberAnswer(question, index != 0 && raw.isValid() ? raw.familyName() : QString());
    return raw;
}

Glyph makeGlyph(const GlyphFontSpec& fontSpec, char32_t ch) {
    const Face& face = faceFor(fontSpec);
    QRawFont raw = face.raw;
    double cell = face.cell;
    CellMetrics metrics = face.metrics;
    char32_t drawn = ch;
    quint32 index = 0;

    const SymbolFace symbolFace = symbolFaceOf(fontSpec.face, fontSpec.charset);
    const int code = symbolFace == SymbolFace::None ? -1 : symbolCodeOf(ch);
    if (code >= 0) {
        // A genuine symbol face keeps its codes in the private-use area U+F0xx.
        drawn = symbolToUnicode(symbolFace, std::uint8_t(code));
        if (drawn == 0)
            drawn = char32_t(code);
        index = glyphIndexIn(raw, char32_t(0xF000 + code));
        if (index != 0 && raw.pathForGlyph(index).isEmpty() && drawn != U' ')
            index = 0; // an empty placeholder: better drawn from a face that has it
    }
    if (index == 0)
        index = glyphIndexIn(raw, drawn);
    if (index == 0) {
        for (const char* family : kFallbackFamilies) {
            QRawFont other =
                rawFontFor(QString::fromLatin1(family), fontSpec.bold, fontSpec.italic);
            const quint32 i = glyphIndexIn(other, drawn);
            if (i != 0) {
                raw = other;
                index = i;
                break;
            }
        }
    }
    if (index == 0) {
        quint32 i = 0;
        QRawFont other = systemFallback(fontSpec, drawn, i);
        if (i != 0) {
            raw = other;
            index = i;
        }
    }
    if (raw.isValid() && (!face.raw.isValid() || raw.familyName() != face.raw.familyName())) {
        cell = cellHeightOf(raw);
        metrics = metricsOf(raw, cell);
    }

    Glyph g;
    g.metrics = metrics;
    g.resolved.unicode = drawn;
    g.resolved.family = raw.isValid() ? raw.familyName() : fontSpec.face;
    g.resolved.glyphIndex = index;
    if (raw.isValid()) {
        const quint32 idx[1] = {index};
        QPointF adv[1];
        raw.advancesForGlyphIndexes(idx, adv, 1, QRawFont::SeparateAdvances);
        g.advance = adv[0].x() / cell;
        QTransform toCell;
        toCell.scale(1.0 / cell, 1.0 / cell);
        toCell.translate(0, metrics.ascent * cell);
        g.outline = toCell.map(raw.pathForGlyph(index));
    }
    return g;
}

const Glyph& glyphFor(const GlyphFontSpec& fontSpec, char32_t ch) {
    auto& cache = glyphCache();
    const QString key = faceKey(fontSpec) + QLatin1Char('\x1e') + QString::number(quint32(ch));
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    return cache.emplace(key, makeGlyph(fontSpec, ch)).first->second;
}

} // namespace

ResolvedGlyph resolveGlyph(const GlyphFontSpec& font, char32_t ch) {
    return glyphFor(font, ch).resolved;
}

TextExtent measureText(const GlyphFontSpec& font, const QString& text) {
    const double cell = faceFor(font).cell;
    double width = 0;
    for (char32_t ch : text.toUcs4())
        width += glyphFor(font, ch).advance * cell;
    return {width, cell};
}

QPainterPath placedGlyphOutline(int x, int y, const QString& text, const GlyphFontSpec& font,
                                int cellHeight, int advance, int escapement) {
    if (cellHeight <= 0 || text.isEmpty())
        return {};
    const QList<uint> chars = text.toUcs4();
    std::vector<const Glyph*> glyphs;
    double natural = 0; // advance in cell units
    for (char32_t ch : chars) {
        glyphs.push_back(&glyphFor(font, ch));
        natural += glyphs.back()->advance;
    }
    // Horizontal scale: the whole text's advance becomes `advance` pixels.
    const double sx = advance > 0 && natural > 0 ? advance / natural : cellHeight;
    const double sy = cellHeight;

    QPainterPath ink;
    double pen = 0;
    for (const Glyph* g : glyphs) {
        ink.addPath(g->outline.translated(pen, 0));
        const double lineWidth = g->advance;
        const CellMetrics& m = g->metrics;
        if (font.underline)
            ink.addRect(QRectF(pen, m.ascent + m.underlinePos - m.lineThickness / 2, lineWidth,
                               m.lineThickness));
        if (font.strikeOut)
            ink.addRect(QRectF(pen, m.ascent - m.strikeOutPos - m.lineThickness / 2, lineWidth,
                               m.lineThickness));
        pen += g->advance;
    }
    ink.setFillRule(Qt::WindingFill);

    QTransform t;
    t.translate(x, y);
    t.rotate(-escapement / 10.0); // counter-clockwise on a y-down screen
    t.scale(sx, sy);
    return t.map(ink);
}

double capitalHeightRatio(const GlyphFontSpec& font) {
    const QRectF h = glyphFor(font, U'H').outline.boundingRect();
    return h.height();
}

QRect drawGlyphText(QImage& image, int x, int y, const QString& text, const GlyphFontSpec& font,
                    int cellHeight, int advance, int escapement, Colour colour) {
    if (cellHeight <= 0 || text.isEmpty() || image.isNull())
        return {};
    const QPainterPath placed =
        placedGlyphOutline(x, y, text, font, cellHeight, advance, escapement);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(toQColor(colour));
    // Aliased filling paints pixels whose centres lie inside the path, so the path's
    // bounds widened by a pixel on every side hold all of them. The bounds are cut to the
    // image first: a glyph of any size then gives a rectangle an int can hold.
    const QRectF near = QRectF(image.rect()).adjusted(-1, -1, 1, 1);
    const QRectF bounds = placed.boundingRect() & near;
    if (bounds.isEmpty())
        return {};
    p.drawPath(placed);
    return bounds.toAlignedRect().adjusted(-1, -1, 1, 1) & image.rect();
}

QString answerFontQuestion(const FontQuestion& question) {
    switch (question.kind) {
    case FontQuestionKind::Face: {
        const QRawFont raw = rawFontFor(question.family, question.bold, question.italic);
        return raw.isValid() ? raw.familyName() : QString();
    }
    case FontQuestionKind::Fallback: {
        quint32 index = 0;
        const QRawFont raw = systemFallback(
            GlyphFontSpec{question.family, 1, question.bold, question.italic}, question.ch, index);
        return index != 0 && raw.isValid() ? raw.familyName() : QString();
    }
    case FontQuestionKind::Installed:
        return isFontFamilyInstalled(question.family) ? QStringLiteral("1") : QStringLiteral("0");
    }
    return {};
}

void clearGlyphFontCaches() {
    glyphCache().clear();
    faceCache().clear();
}

} // namespace kelvane
