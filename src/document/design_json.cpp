/*
 * Reads and writes a DesignFile as JSON with one set of field functions that serve both
 * directions. Each takes a JsonFields, either a writer building a JSON object from the design or a
 * reader filling the design from one, and j.reading() tells them which. design() walks the
 * sections shape, frame, ringText, centre, ink, sheet, controls and workingValues in that order.
 * Both encodeDesignJson and decodeDesignJson also run the design through encodeDesignFile, so a
 * JSON design holds only what the parameter file could hold. readDesignAnyFormat and
 * writeDesignAnyFormat choose JSON by a .json suffix and the parameter file otherwise.
 */
#include "document/design_json.h"

#include "document/json_budget.h"
#include "document/json_fields.h"
#include "document/rich_text_json.h"
#include "platform/input_file.h"
#include "platform/whole_file_writing.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

namespace kelvane {

namespace {

// Range for one-byte fields such as a ring row's separator kind and the layout row index.
constexpr IntRange kByte{0, 255};

// The largest JSON design read. Its pictures are PNG in base64; a design's pictures of
// real artwork take a small part of this, and the parser needs about twice the file's
// size, which keeps a design well inside a gigabyte of memory.
constexpr qint64 kMaxJsonDesignBytes = 128LL * 1024 * 1024;
// Range for up-down positions, which DesignFile stores as 16-bit values.
constexpr IntRange kInt16{INT16_MIN, INT16_MAX};

// ---------------------------------------------------------------------------------
// Colours: "#rrggbb" for a plain colour, "system:N" for the platform's system colour N
// (the top bit set), "0xHHHHHHHH" for any other stored value.

QString colourText(std::int32_t stored) {
    // The top byte picks the form; a plain colour keeps red in the low byte, so stored 0x00332211
    // is written "#112233".
    const auto c = std::uint32_t(stored);
    if ((c >> 24) == 0)
        return QStringLiteral("#%1%2%3")
            .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
            .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
            .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
    if ((c >> 24) == 0x80)
        return QStringLiteral("system:%1").arg(c & 0xFFFFFF);
    // Any other top byte, such as 0x20, keeps all eight hex digits.
    return QStringLiteral("0x%1").arg(c, 8, 16, QLatin1Char('0'));
}

bool colourFromText(const QString& t, std::int32_t& out) {
    bool ok = false;
    // Each form is recognised by its prefix and length; text matching none leaves ok false and out
    // unchanged.
    if (t.size() == 7 && t.startsWith(QLatin1Char('#'))) {
        const uint rgb = t.mid(1).toUInt(&ok, 16);
        if (ok)
            out = std::int32_t(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
    } else if (t.startsWith(QLatin1String("system:"))) {
        const uint n = t.mid(7).toUInt(&ok, 10);
        // Only numbers that fit the low 24 bits are accepted, so "system:16777216" is refused.
        ok = ok && n <= 0xFFFFFF;
        if (ok)
            out = std::int32_t(0x80000000u | n);
    } else if (t.size() == 10 && t.startsWith(QLatin1String("0x"))) {
        const uint v = t.mid(2).toUInt(&ok, 16);
        if (ok)
            out = std::int32_t(v);
    }
    return ok;
}

void colour(JsonFields& j, const char* key, std::int32_t& v) {
    // On writing t carries the stored colour as text; on reading j.text replaces it with the
    // file's text, which is then parsed back into v.
    QString t = colourText(v);
    j.text(key, t);
    if (j.reading() && !colourFromText(t, v))
        j.refuse(key, QCoreApplication::translate("kelvane::DesignJson",
                                                  "expected a colour \"#rrggbb\", \"system:N\" or "
                                                  "\"0xHHHHHHHH\", found \"%1\"")
                          .arg(t));
}

void colour(JsonFields& j, const char* key, std::uint32_t& v) {
    // Unsigned colours go through the signed form bit for bit, so both overloads write and accept
    // the same texts.
    auto s = std::int32_t(v);
    colour(j, key, s);
    v = std::uint32_t(s);
}

void number(JsonFields& j, const char* key, double& v) {
    j.number(key, v);
}

template <typename T> void whole(JsonFields& j, const char* key, T& v, IntRange r = {}) {
    j.whole(key, v, r);
}

// ---------------------------------------------------------------------------------
// Items

void segment(JsonFields& j, ContourSegment& s) {
    number(j, "x1", s.X1);
    number(j, "y1", s.Y1);
    number(j, "x2", s.X2);
    number(j, "y2", s.Y2);
}

void shape(JsonFields& j, DesignFile& d) {
    // The kind is handled as an int for the choice and narrowed back to one byte afterwards.
    int kind = d.ShapeKind;
    j.choice("kind", kind,
             {{kShapePolyline, "polyline"},
              {kShapePolygon, "polygon"},
              {kShapeEllipse, "ellipse"},
              {kShapeCircle, "circle"},
              {kShapeRectangle, "rectangle"}});
    d.ShapeKind = std::uint8_t(kind);
    j.flag("set", d.ShapeSet);
    whole(j, "sizeMm", d.ShapeSize);
    number(j, "radius", d.ContourRadius);
    number(j, "radiusX", d.ContourRadiusX);
    number(j, "radiusY", d.ContourRadiusY);
    whole(j, "corners", d.PolygonCorners);
    // Records 1..N are the contour; record 0 and N+1..N+4 are kept as they were.
    int n = d.ContourSegmentCount;
    // Working on a copy sized N+5 keeps record 0 and the four records after the contour in place
    // while the array is read or written.
    std::vector<ContourSegment> records = d.ContourSegments;
    records.resize(std::size_t(n) + 5);
    // On writing n is the stored count; on reading the array's length, from 0 to
    // kMaxStoredSegmentCount, becomes the count.
    j.array("segments", n, {0, kMaxStoredSegmentCount}, [&](int i) {
        if (j.reading())
            records.resize(std::size_t(i) + 1 + 5);
        segment(j, records[std::size_t(i) + 1]);
    });
    if (j.reading())
        records.resize(std::size_t(n) + 5);
    int spare = 5;
    // Exactly five spare records: item 0 is record 0 and items 1..4 are records N+1..N+4, e.g.
    // records 4..7 when N = 3.
    j.array("spareRecords", spare, {5, 5},
            [&](int i) { segment(j, records[i == 0 ? 0 : std::size_t(n) + std::size_t(i)]); });
    d.ContourSegmentCount = n;
    d.ContourSegments = std::move(records);
}

void band(JsonFields& j, PictureBand& b) {
    number(j, "thickness", b.Thickness);
    whole(j, "count", b.Count);
    j.flag("uniform", b.Uniform);
    j.flag("eachSide", b.EachSide);
}

void frame(JsonFields& j, DesignFile& d) {
    number(j, "line1Thickness", d.FrameLine1Thickness);
    number(j, "line2Thickness", d.FrameLine2Thickness);
    number(j, "lineSpacing", d.FrameLineSpacing);
    colour(j, "colour", d.FrameColour);
    j.object("pictureBand", [&] { band(j, d.PictureFrame); });
}

void optionalPicture(JsonFields& j, const char* key, QByteArray& bmp) {
    // The picture object is written only for a non-empty bitmap; on reading an absent key clears
    // it, so a missing picture means none.
    if (j.optional(key, !bmp.isEmpty()))
        j.object(key, [&] { pictureFields(j, bmp); });
    else if (j.reading())
        bmp.clear();
}

void ringRow(JsonFields& j, RingLine& r, QByteArray& picture) {
    whole(j, "separator", r.SeparatorKind, kByte);
    int alignment = r.Alignment;
    // Only alignments 0, 1 and 2 are accepted or written, each by its name.
    j.choice("alignment", alignment, {{0, "bottom"}, {1, "top"}, {2, "centre"}});
    r.Alignment = alignment;
    whole(j, "charWidthPercent", r.CharWidthPercent);
    whole(j, "charHeightPercent", r.CharHeightPercent);
    number(j, "headYield", r.HeadYield);
    number(j, "footYield", r.FootYield);
    whole(j, "offsetPercent", r.OffsetPercent);
    j.flag("inverted", r.Inverted);
    j.object("underline", [&] {
        number(j, "thickness", r.UnderlineThickness);
        colour(j, "colour", r.UnderlineColour);
        j.flag("pictured", r.UnderlinePictured);
        whole(j, "pictureCount", r.UnderlinePictureCount);
        j.flag("uniform", r.UnderlineUniform);
        j.flag("eachSide", r.UnderlineEachSide);
        optionalPicture(j, "picture", picture);
    });
}

void ringText(JsonFields& j, DesignFile& d) {
    number(j, "mmPerPoint", d.RingMmPerPoint);
    number(j, "charSpacing", d.RingCharSpacing);
    j.flag("autoDistribution", d.AutoDistribution);
    j.flag("minimalSpace", d.MinimalSpace);
    j.flag("splitToSides", d.SplitToSides);
    whole(j, "currentRow", d.CurrentRingRow, {1, kRingLineCount});
    int editor = d.ActiveRingEditor;
    j.choice("activeEditor", editor, {{1, "top"}, {2, "bottom"}});
    d.ActiveRingEditor = std::uint8_t(editor);
    j.object("topLines", [&] { richTextFields(j, d.TopLinesRtf); });
    j.object("bottomLines", [&] { richTextFields(j, d.BottomLinesRtf); });
    int rows = kRingLineCount;
    // Exactly kRingLineCount rows; JSON item i fills row i+1 and underline picture i+1, since
    // those arrays are numbered from 1.
    j.array("rows", rows, {kRingLineCount, kRingLineCount},
            [&](int i) { ringRow(j, d.RingLines[i + 1], d.UnderlinePictureBmp[i + 1]); });
}

// The SVG or PDF a centre picture was drawn from: {"format": "svg"|"pdf", "base64": ...}.
void vectorOriginal(JsonFields& j, QByteArray& data) {
    // An absent vector clears the data on reading; on writing there is no key when the data is
    // empty.
    if (!j.optional("vector", !data.isEmpty())) {
        if (j.reading())
            data.clear();
        return;
    }
    j.object("vector", [&] {
        // On writing the format follows the bytes: data starting "%PDF-" is pdf, anything else
        // svg.
        QString format = data.startsWith("%PDF-") ? QStringLiteral("pdf") : QStringLiteral("svg");
        QString text = QString::fromLatin1(data.toBase64());
        j.text("format", format);
        j.text("base64", text);
        // Writing stops here; the checks below apply only to what a file supplies.
        if (!j.reading())
            return;
        if (format != QLatin1String("svg") && format != QLatin1String("pdf"))
            j.refuse("format",
                     QCoreApplication::translate("kelvane::DesignJson", "must be svg or pdf"));
        // Base64 takes four characters for three bytes.
        if (text.size() / 4 * 3 > kMaxVectorPictureBytes)
            j.refuse("base64",
                     QCoreApplication::translate("kelvane::DesignJson", "is larger than %1 MB")
                         .arg(kMaxVectorPictureBytes / (1024 * 1024)));
        // Decoding aborts on any character outside base64, which the check below refuses.
        const auto decoded = QByteArray::fromBase64Encoding(
            text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            j.refuse("base64", QCoreApplication::translate("kelvane::DesignJson", "is not base64"));
        const QByteArray& bytes = decoded.decoded;
        const bool pdf = bytes.startsWith("%PDF-");
        // The decoded bytes must agree with the stated format and may not be empty, so "pdf" over
        // an SVG file, or over nothing, is refused.
        if (pdf != (format == QLatin1String("pdf")) || bytes.isEmpty())
            j.refuse("base64", QCoreApplication::translate("kelvane::DesignJson",
                                                           "does not hold a file of that format"));
        data = bytes;
    });
}

void centrePicture(JsonFields& j, CentrePictureValues& p, QByteArray& picture, QByteArray& vector) {
    j.flag("shown", p.Shown);
    j.flag("autoSize", p.AutoSize);
    whole(j, "widthPercent", p.WidthPercent);
    whole(j, "heightPercent", p.HeightPercent);
    number(j, "offsetX", p.OffsetX);
    number(j, "offsetY", p.OffsetY);
    colour(j, "colour", p.Colour);
    colour(j, "openedColour", p.OpenedColour);
    optionalPicture(j, "picture", picture);
    vectorOriginal(j, vector);
}

void centre(JsonFields& j, DesignFile& d) {
    number(j, "mmPerPoint", d.CentreMmPerPoint);
    whole(j, "charWidthPercent", d.CentreCharWidthPercent);
    whole(j, "charHeightPercent", d.CentreCharHeightPercent);
    number(j, "charSpacing", d.CentreCharSpacing);
    number(j, "lineSpacing", d.CentreLineSpacing);
    number(j, "innerContourThickness", d.InnerContourThickness);
    j.object("lines", [&] { richTextFields(j, d.CentreLinesRtf); });
    // The current picture must lie in 1..kCentrePictureCount.
    whole(j, "currentPicture", d.CurrentCentrePicture, {1, kCentrePictureCount});
    int count = kCentrePictureCount;
    // Exactly kCentrePictureCount pictures; item i fills picture i+1's settings, bitmap and vector
    // original.
    j.array("pictures", count, {kCentrePictureCount, kCentrePictureCount}, [&](int i) {
        centrePicture(j, d.Pictures[i + 1], d.CentrePictureBmp[i + 1],
                      d.CentrePictureVector[i + 1]);
    });
}

void ink(JsonFields& j, DesignFile& d) {
    colour(j, "colour", d.InkColour);
    j.flag("smudgeMode", d.SmudgeMode);
}

void sheet(JsonFields& j, DesignFile& d) {
    number(j, "widthCm", d.SheetWidth);
    number(j, "heightCm", d.SheetHeight);
    number(j, "placeXCm", d.SheetPlaceX);
    number(j, "placeYCm", d.SheetPlaceY);
}

// The window's controls, named by what they show.

void texts(JsonFields& j, ControlTexts& t) {
    // These stay strings, so a number in a control text is kept exactly as the control showed it,
    // e.g. "12" and not a JSON number.
    j.text("rowAlignment", t.ComboBox1);
    j.text("centreFont", t.fontnamec);
    j.text("ringFont", t.FontName);
    j.text("centreFontSize", t.Fontsizec);
    j.text("ringFontSize", t.FontSize);
    static const char* const labeled[] = {nullptr,
                                          "rowHeadYield",
                                          "rowFootYield",
                                          "rowOffsetPercent",
                                          "rowCharWidthPercent",
                                          "rowUnderlineThickness",
                                          "rowCharHeightPercent",
                                          "rowUnderlinePictureCount",
                                          "rowSeparator",
                                          "centreCharWidthPercent",
                                          "centreCharHeightPercent",
                                          "pictureWidthPercent",
                                          "pictureHeightPercent",
                                          "innerContourThickness",
                                          "pictureOffsetY",
                                          "pictureOffsetX",
                                          "centreCharSpacing",
                                          "centreLineSpacing",
                                          "sheetWidth",
                                          "sheetHeight",
                                          "sheetPlaceX",
                                          "sheetPlaceY"};
    // labeled[0] and edits[0] are placeholders, so a name's index matches the control's number.
    for (int i = 1; i <= 21; ++i)
        j.text(labeled[i], t.LabeledEdit[i]);
    static const char* const edits[] = {nullptr,
                                        "frameLine1Thickness",
                                        "frameLine2Thickness",
                                        "frameLineSpacing",
                                        "frameBandThickness",
                                        "frameBandCount",
                                        "shapeField1",
                                        "shapeField2",
                                        "shapeField3",
                                        "shapeField4",
                                        "ringCharSpacing",
                                        "ringMmPerPoint",
                                        "ringFontSizeMm",
                                        "rasterSize",
                                        "rotationAngle",
                                        "centreMmPerPoint",
                                        "centreFontSizeMm",
                                        "strokeCount",
                                        "smudgeGap"};
    for (int i = 1; i <= 18; ++i)
        j.text(edits[i], t.Edit[i]);
}

void checks(JsonFields& j, DesignFile& d) {
    static const char* const names[] = {nullptr,
                                        "framePictured",
                                        "frameBandUniform",
                                        "minimalSpace",
                                        "autoDistribution",
                                        "rowInverted",
                                        "rowUnderlinePictured",
                                        "frameBandEachSide",
                                        "rowUnderlineEachSide",
                                        "rowUnderlineUniform",
                                        "splitToSides",
                                        "separatorsInCorners",
                                        "pictureShown",
                                        "pictureAutoSize",
                                        "quotationMarks"};
    // Check box i is read and written under names[i].
    for (int i = 1; i <= 14; ++i)
        j.flag(names[i], d.CheckBox[i]);
}

// Speed buttons that stay down; the others are commands and are written only when a
// file has them down.
struct NamedButton {
    int number;
    const char* name;
};
// Toggle buttons are handled under their own name whether down or up.
constexpr NamedButton kToggleButtons[] = {
    {4, "polyline"},  {5, "polygon"},      {6, "ellipse"},       {7, "circle"},
    {8, "rectangle"}, {11, "centreBold"},  {12, "centreItalic"}, {17, "zoomIn"},
    {28, "smudge"},   {29, "discrepancy"}, {35, "preview"}};

void buttons(JsonFields& j, DesignFile& d) {
    j.flag("ringBold", d.BoldButton);
    j.flag("ringItalic", d.ItalicButton);
    // named covers button numbers 0..35 and marks those handled by name, so the loop below skips
    // them.
    bool named[36] = {};
    for (const NamedButton& b : kToggleButtons) {
        j.flag(b.name, d.SpeedButton[b.number]);
        named[b.number] = true;
    }
    for (int i = 1; i <= 35; ++i) {
        if (named[i])
            continue;
        const QByteArray key = "speedButton" + QByteArray::number(i);
        // Any other button appears as "speedButtonN" only when it is down; on reading an absent
        // one is up.
        if (j.optional(key.constData(), d.SpeedButton[i]))
            j.flag(key.constData(), d.SpeedButton[i]);
        else if (j.reading())
            d.SpeedButton[i] = false;
    }
}

void panels(JsonFields& j, DesignFile& d) {
    static const char* const names[] = {nullptr,           "panel1",        "panel2", "frameColour",
                                        "underlineColour", "pictureColour", "panel6", "panel7"};
    for (int i = 1; i <= 7; ++i)
        j.object(names[i], [&] {
            // Each panel holds a fill and a caption colour, both in the colour text forms.
            colour(j, "colour", d.Panel[i].Colour);
            colour(j, "captionColour", d.Panel[i].FontColour);
        });
}

void bars(JsonFields& j, DesignFile& d) {
    // Track bar 1 is brightness and 2..4 the ink's red, green and blue, as captureControls fills
    // them.
    whole(j, "brightness", d.TrackBar[1]);
    whole(j, "inkRed", d.TrackBar[2]);
    whole(j, "inkGreen", d.TrackBar[3]);
    whole(j, "inkBlue", d.TrackBar[4]);
}

// Up-downs tied to a field hold its value; the plain step arrows hold 0 and are written
// only when a file has them elsewhere.
constexpr NamedButton kTiedArrows[] = {{5, "frameBandCount"},
                                       {13, "rowOffsetPercent"},
                                       {14, "ringFontSize"},
                                       {17, "underlinePictureCount"},
                                       {18, "rowCharWidthPercent"},
                                       {19, "rowCharHeightPercent"},
                                       {20, "rowSeparator"},
                                       {21, "rowChooser"},
                                       {22, "rasterSize"},
                                       {23, "centreFontSize"},
                                       {25, "centreCharWidthPercent"},
                                       {26, "centreCharHeightPercent"},
                                       {27, "pictureWidthPercent"},
                                       {28, "pictureHeightPercent"},
                                       {32, "pictureChooser"},
                                       {39, "rotationAngle"},
                                       {40, "strokeCount"},
                                       {41, "smudgeGap"}};

void optionalPosition(JsonFields& j, const char* key, std::int16_t& v) {
    // Written only when nonzero; an absent key reads as 0, and a present value must fit 16 bits.
    if (j.optional(key, v != 0))
        whole(j, key, v, kInt16);
    else if (j.reading())
        v = 0;
}

void arrows(JsonFields& j, DesignFile& d) {
    bool named[42] = {};
    // Tied up-downs are handled by name every time, since they mirror a field's value; named marks
    // them for the loop below.
    for (const NamedButton& a : kTiedArrows) {
        whole(j, a.name, d.UpDown[a.number], kInt16);
        named[a.number] = true;
    }
    // Every other up-down from 2 to 41 is written as "upDownN" only when it is not 0.
    for (int i = 2; i <= 41; ++i)
        if (!named[i])
            optionalPosition(j, ("upDown" + QByteArray::number(i)).constData(), d.UpDown[i]);
    // The second UpDown9 item follows the same rule under its own key.
    optionalPosition(j, "upDown9Second", d.UpDown9Again);
}

void controls(JsonFields& j, DesignFile& d) {
    j.object("texts", [&] { texts(j, d.Texts); });
    j.object("checks", [&] { checks(j, d); });
    j.object("buttons", [&] { buttons(j, d); });
    // The two spin edits, shape size and corner count, as plain whole numbers.
    whole(j, "shapeSize", d.SpinEdit1);
    whole(j, "corners", d.spinedit2);
    j.object("panels", [&] { panels(j, d); });
    j.object("bars", [&] { bars(j, d); });
    j.object("arrows", [&] { arrows(j, d); });
}

void workingValues(JsonFields& j, DesignFile& d) {
    // The layout row index is one byte wide, so only 0..255 is accepted.
    whole(j, "layoutRowIndex", d.LayoutRowIndex, kByte);
    j.flag("fullResolution", d.FullResolution);
    j.flag("fontControlsSyncing", d.FontControlsSyncing);
    j.flag("bottomTextPass", d.BottomTextPass);
    j.flag("polylineDrawing", d.PolylineDrawing);
    j.flag("polylineTrailingSegment", d.PolylineTrailingSegment);
    number(j, "pathLength", d.PathLength);
    number(j, "incrementStep", d.IncrementStep);
    number(j, "contourInnerRadius", d.ContourInnerRadius);
    whole(j, "radiusPx", d.ContourRadiusPx);
    whole(j, "radiusXPx", d.ContourRadiusXPx);
    whole(j, "radiusYPx", d.ContourRadiusYPx);
    whole(j, "shapePanelMouseX", d.ShapePanelMouseX);
    whole(j, "shapePanelMouseY", d.ShapePanelMouseY);
    number(j, "frameBandThicknessShown", d.PictureFrameThicknessShown);
    whole(j, "frameBandCountShown", d.PictureFrameCountShown);
    whole(j, "spareInt", d.SpareInt);
    j.flag("spareFlag", d.SpareBool);
}

void design(JsonFields& j, DesignFile& d) {
    // On writing the current format and version are stored; on reading the format must match
    // exactly.
    QString format = QLatin1String(kDesignJsonFormat);
    j.text("format", format);
    if (j.reading() && format != QLatin1String(kDesignJsonFormat))
        j.refuse("format", QCoreApplication::translate("kelvane::DesignJson", "expected \"%1\"")
                               .arg(QLatin1String(kDesignJsonFormat)));
    int version = kDesignJsonVersion;
    // A file may carry any version from 1 up to kDesignJsonVersion.
    j.whole("version", version, {1, kDesignJsonVersion});
    j.object("shape", [&] { shape(j, d); });
    j.object("frame", [&] { frame(j, d); });
    j.object("ringText", [&] { ringText(j, d); });
    j.object("centre", [&] { centre(j, d); });
    j.object("ink", [&] { ink(j, d); });
    j.object("sheet", [&] { sheet(j, d); });
    j.object("controls", [&] { controls(j, d); });
    j.object("workingValues", [&] { workingValues(j, d); });
}

} // namespace

DesignFileResult encodeDesignJson(const DesignFile& design, const QString& fileName,
                                  QByteArray& out) {
    // The parameter file's own checks (text lengths, the segment count) first, so that
    // a JSON file is never written for a design that could not be saved as .kvf.
    QByteArray kvf;
    // The parameter-file bytes are discarded; only its verdict matters here.
    DesignFileResult r = encodeDesignFile(design, fileName, kvf);
    if (!r.ok())
        return r;
    JsonFieldWriter w;
    // design() takes a mutable DesignFile because the same code reads; writing works on a copy,
    // since shape() replaces the segment records even when writing.
    DesignFile d = design;
    // A JsonFieldError raised while any field is written becomes a BadValue failure with its
    // message.
    try {
        ::kelvane::design(w, d);
    } catch (const JsonFieldError& e) {
        return DesignFileResult::failure(DesignFileFault::BadValue, fileName, e.message);
    }
    // out is set only after every field was written.
    out = QJsonDocument(w.result()).toJson(QJsonDocument::Indented);
    return {};
}

DesignFileResult decodeDesignJson(const QByteArray& bytes, const QString& fileName,
                                  DesignFile& out) {
    // The budget check runs on the raw bytes before any parsing.
    if (const QString why = checkJsonDesignBudget(bytes); !why.isEmpty())
        return DesignFileResult::failure(DesignFileFault::TooLarge, fileName, why);
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError)
        return DesignFileResult::failure(
            DesignFileFault::BadValue, fileName,
            QCoreApplication::translate("kelvane::DesignJson", "not valid JSON at offset %1: %2")
                .arg(parse.offset)
                .arg(parse.errorString()));
    // A top-level array or scalar is refused before any field is read.
    if (!doc.isObject())
        return DesignFileResult::failure(
            DesignFileFault::BadValue, fileName,
            QCoreApplication::translate("kelvane::DesignJson", "a design is a JSON object"));
    // Fields are read into a fresh DesignFile, so out is untouched on any failure.
    DesignFile d;
    JsonFieldReader r(doc.object());
    try {
        ::kelvane::design(r, d);
        // finish() runs only after every section was read, and an error it raises is reported like
        // a field's.
        r.finish();
    } catch (const JsonFieldError& e) {
        return DesignFileResult::failure(DesignFileFault::BadValue, fileName, e.message);
    }
    // What the parameter file could not hold is refused here as it would be on saving.
    QByteArray kvf;
    // The same checks as on saving; the encoded bytes are discarded.
    DesignFileResult check = encodeDesignFile(d, fileName, kvf);
    if (!check.ok())
        return check;
    out = std::move(d);
    return {};
}

bool isJsonDesignPath(const QString& path) {
    // The suffix test ignores case, so design.JSON and design.Json are read as JSON.
    return QFileInfo(path).suffix().compare(QLatin1String("json"), Qt::CaseInsensitive) == 0;
}

DesignFileResult readDesignAnyFormat(const QString& path, DesignFile& out) {
    // Any other suffix goes to the parameter-file reader as it is.
    if (!isJsonDesignPath(path))
        return readDesignFile(path, out);
    QFile f;
    if (const QString why = openRegularFile(path, f); !why.isEmpty())
        return DesignFileResult::failure(DesignFileFault::CannotOpen, path, why);
    // The size is checked on the open file before reading, so a file past kMaxJsonDesignBytes is
    // refused without being loaded.
    if (f.size() > kMaxJsonDesignBytes)
        return DesignFileResult::failure(
            DesignFileFault::TooLarge, path,
            QCoreApplication::translate("kelvane::DesignJson",
                                        "the file is too large for a design"));
    return decodeDesignJson(f.readAll(), path, out);
}

DesignFileResult writeDesignAnyFormat(const QString& path, const DesignFile& design) {
    // Any suffix but json is written as a parameter file.
    if (!isJsonDesignPath(path))
        return writeDesignFile(path, design);
    QByteArray bytes;
    DesignFileResult r = encodeDesignJson(design, path, bytes);
    if (!r.ok())
        return r;
    // The file is written only after encoding succeeded; an empty text from writeWholeFile means
    // the write went through.
    const QString why = writeWholeFile(path, bytes);
    if (!why.isEmpty())
        return DesignFileResult::failure(DesignFileFault::CannotWrite, path, why);
    return {};
}

} // namespace kelvane
