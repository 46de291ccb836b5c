/*
 * Builds the DesignFile a parameter file would hold for a SealDocument, working out every control
 * item from document values instead of from live controls. captureDesign copies the contour
 * records and the picture and editor bytes. It then reads the ring and centre fonts at each
 * editor's caret and hands the same two fonts to captureTexts and captureControls, so font names,
 * sizes and bold/italic items all describe one font. captureValues then copies the plain document
 * fields. The current ring row and centre picture are clamped before indexing, so an out-of-range
 * index still shows some row or picture.
 */
#include "document/design_capture.h"

#include "document/design_content.h"
#include "document/separator_kinds.h"
#include "platform/code_page.h"
#include "platform/number_text.h"

#include <QTextCursor>
#include <algorithm>

namespace kelvane {

namespace {

// The font the font controls show for an editor: the attributes at the caret, which
// sits at the end of the text after a load, resolved against the editor's default font.
QFont caretFont(const QTextDocument& text) {
    // QTextCursor takes a non-const document; this cursor only moves and reads a format, so the
    // text itself is not changed.
    QTextCursor c(const_cast<QTextDocument*>(&text));
    c.movePosition(QTextCursor::End);
    // Attributes the caret's format leaves unset come from the editor's default font, so family
    // and size are always filled in.
    return c.charFormat().font().resolve(text.defaultFont());
}

QString sizeText(const QFont& f) {
    // Sizes are shown as whole points: 10.5 pt rounds to 11 and is written as "11".
    return intToText(qRound(f.pointSizeF()));
}

std::int16_t position(long long v) {
    // Up-down positions are 16-bit, so a value past either end is pinned instead of wrapping:
    // 40000 becomes 32767 and -40000 becomes -32768.
    return std::int16_t(std::clamp<long long>(v, INT16_MIN, INT16_MAX));
}

const char* alignmentText(int alignment) {
    // Only 1 and 2 have names of their own; 0 and any other stored alignment show as "Bottom".
    switch (alignment) {
    case 1:
        return "Top";
    case 2:
        return "Center";
    default:
        return "Bottom";
    }
}

// The shape fields Edit6 .. Edit9 and the spin edit spinedit2 follow the kind:
//   circle, polygon      Edit6 = Edit7 = "Radius"
//   ellipse, rectangle   Edit6 = "Radius X", Edit7 = "Radius Y"
//   polyline             Edit6..Edit9 = X1, Y1, X2, Y2 of the segment spinedit2 selects
void captureShapeTexts(const SealDocument& doc, DesignFile& f) {
    auto& e = f.Texts.Edit;
    // Fields 8 and 9 are used only by the polyline; every other kind shows "0" there.
    e[8] = e[9] = QStringLiteral("0");
    switch (doc.ShapeKind) {
    case kShapePolyline: {
        // spinedit2 shows PolygonCorners, so for a polyline that number selects the segment shown.
        const int k = doc.PolygonCorners;
        ContourSegment s{};
        // The segment is read only when k names a contour record (1..count) that the vector also
        // holds; otherwise the four fields show a zeroed segment, e.g. k = 0 or k = count + 1
        // gives four zeros.
        if (k >= 1 && k <= doc.ContourSegmentCount && k < int(doc.ContourSegments.size()))
            s = doc.ContourSegments[k];
        e[6] = floatToText(s.X1);
        e[7] = floatToText(s.Y1);
        e[8] = floatToText(s.X2);
        e[9] = floatToText(s.Y2);
        break;
    }
    case kShapeEllipse:
    case kShapeRectangle:
        e[6] = floatToText(doc.ContourRadiusX);
        e[7] = floatToText(doc.ContourRadiusY);
        break;
    // Circle, polygon and any kind not named above show the single radius in both fields.
    default:
        e[6] = e[7] = floatToText(doc.ContourRadius);
        break;
    }
}

void captureTexts(const SealDocument& doc, const QFont& ringFont, const QFont& centreFont,
                  DesignFile& f) {
    // A stored row below 1 shows row 1 and one above kRingLineCount shows the last row; the
    // document's own index is left as it is.
    const RingLine& row = doc.RingLines[std::clamp<int>(doc.CurrentRingRow, 1, kRingLineCount)];
    const CentrePicture& pic =
        doc.CentrePictures[std::clamp(doc.CurrentCentrePicture, 1, kCentrePictureCount)];
    const ControlValues& cv = doc.Controls;
    ControlTexts& t = f.Texts;
    t.ComboBox1 = QString::fromLatin1(alignmentText(row.Alignment));
    t.fontnamec = centreFont.family();
    t.FontName = ringFont.family();
    t.Fontsizec = sizeText(centreFont);
    t.FontSize = sizeText(ringFont);

    auto& le = t.LabeledEdit;
    le[1] = floatToText(row.HeadYield);
    le[2] = floatToText(row.FootYield);
    le[3] = intToText(row.OffsetPercent);
    le[4] = intToText(row.CharWidthPercent);
    le[5] = floatToText(row.UnderlineThickness);
    le[6] = intToText(row.CharHeightPercent);
    le[7] = intToText(row.UnderlinePictureCount);
    // The read-only separator field holds the sign's code as one byte of text.
    const int kind = validSeparatorKind(row.SeparatorKind);
    // validSeparatorKind runs before the table lookup, and the single byte is decoded with the
    // system code page, so a byte above 127 becomes that code page's character.
    le[8] = decodeCodePage(QByteArray(1, char(SeparatorChars[kind])), systemCodePage());
    le[9] = intToText(doc.CentreCharWidthPercent);
    le[10] = intToText(doc.CentreCharHeightPercent);
    le[11] = intToText(pic.WidthPercent);
    le[12] = intToText(pic.HeightPercent);
    le[13] = floatToText(doc.InnerContourThickness);
    le[14] = floatToText(pic.OffsetY);
    le[15] = floatToText(pic.OffsetX);
    le[16] = floatToText(doc.CentreCharSpacing);
    le[17] = floatToText(doc.CentreLineSpacing);
    le[18] = floatToText(doc.SheetWidth);
    le[19] = floatToText(doc.SheetHeight);
    le[20] = floatToText(doc.SheetPlaceX);
    le[21] = floatToText(doc.SheetPlaceY);

    auto& e = t.Edit;
    e[1] = floatToText(doc.FrameLine1Thickness);
    e[2] = floatToText(doc.FrameLine2Thickness);
    e[3] = floatToText(doc.FrameLineSpacing);
    e[4] = floatToText(doc.PictureFrame.Thickness);
    e[5] = intToText(doc.PictureFrame.Count);
    captureShapeTexts(doc, f);
    e[10] = floatToText(doc.RingCharSpacing);
    e[11] = floatToText(doc.RingMmPerPoint);
    // The millimetre size uses the rounded point size shown in FontSize, not the exact one: 12.4
    // pt at 0.35 mm per point gives 12 × 0.35 = 4.2.
    e[12] = floatToText(qRound(ringFont.pointSizeF()) * doc.RingMmPerPoint);
    // Raster size, rotation angle, stroke count and smudge gap are taken from ControlValues, which
    // only the window's controls hold.
    e[13] = intToText(cv.RasterSize);
    e[14] = intToText(cv.RotationAngle);
    e[15] = floatToText(doc.CentreMmPerPoint);
    e[16] = floatToText(qRound(centreFont.pointSizeF()) * doc.CentreMmPerPoint);
    e[17] = intToText(cv.StrokeCount);
    e[18] = intToText(cv.SmudgeGap);
}

void captureControls(const SealDocument& doc, const QFont& ringFont, const QFont& centreFont,
                     DesignFile& f) {
    // The same clamping as in captureTexts, so both groups of items describe one row and one
    // picture.
    const RingLine& row = doc.RingLines[std::clamp<int>(doc.CurrentRingRow, 1, kRingLineCount)];
    const CentrePicture& pic =
        doc.CentrePictures[std::clamp(doc.CurrentCentrePicture, 1, kCentrePictureCount)];
    const ControlValues& cv = doc.Controls;

    auto& cb = f.CheckBox;
    cb[1] = cv.FramePictured;
    cb[2] = doc.PictureFrame.Uniform;
    cb[3] = doc.MinimalSpace;
    cb[4] = doc.AutoDistribution;
    cb[5] = row.Inverted;
    cb[6] = row.UnderlinePictured;
    cb[7] = doc.PictureFrame.EachSide;
    cb[8] = row.UnderlineEachSide;
    cb[9] = row.UnderlineUniform;
    cb[10] = doc.SplitToSides;
    cb[11] = cv.SeparatorsInCorners;
    cb[12] = pic.Shown;
    cb[13] = pic.AutoSize;
    cb[14] = cv.QuotationMarks;

    // Ring bold and italic come from the caret font of the active ring editor, the same font whose
    // family and size captureTexts wrote.
    f.BoldButton = ringFont.bold();
    f.ItalicButton = ringFont.italic();
    auto& sb = f.SpeedButton;
    // SpeedButton4 .. SpeedButton8: polyline, polygon, ellipse, circle, rectangle.
    if (doc.ShapeKind >= kShapePolyline && doc.ShapeKind <= kShapeRectangle)
        sb[3 + doc.ShapeKind] = true;
    sb[11] = centreFont.bold();
    sb[12] = centreFont.italic();
    // SmudgeMode sets exactly one of the two buttons down, the other up.
    sb[28] = doc.SmudgeMode;  // "Smudge"
    sb[29] = !doc.SmudgeMode; // "Discrepancy"

    f.SpinEdit1 = doc.ShapeSize;
    f.spinedit2 = doc.PolygonCorners;

    // Every panel first gets the form's plain button-face and text colours; only panels 3, 4 and 5
    // then show a design colour.
    for (int i = 1; i <= 7; ++i)
        f.Panel[i] = {kBtnFaceColour, kWindowTextColour};
    auto shows = [](Colour c) {
        // A colour panel stores its fill and, as caption colour, the inverseColour of that fill.
        return PanelColours{std::int32_t(c), std::int32_t(inverseColour(c))};
    };
    f.Panel[3] = shows(doc.FrameColour);
    f.Panel[4] = shows(row.UnderlineColour);
    f.Panel[5] = shows(pic.Colour);

    f.TrackBar[1] = cv.Brightness;
    f.TrackBar[2] = cv.InkRed;
    f.TrackBar[3] = cv.InkGreen;
    f.TrackBar[4] = cv.InkBlue;

    // Up-downs tied to an edit hold its value; the pure step arrows hold 0.
    auto& ud = f.UpDown;
    ud[5] = position(doc.PictureFrame.Count);
    ud[13] = position(row.OffsetPercent);
    ud[14] = position(qRound(ringFont.pointSizeF()));
    ud[17] = position(row.UnderlinePictureCount);
    ud[18] = position(row.CharWidthPercent);
    ud[19] = position(row.CharHeightPercent);
    ud[20] = position(row.SeparatorKind);
    // The row chooser counts downwards: row 1 is position 50 and row 50 is position 1; this uses
    // the unclamped row.
    ud[21] = position(51 - doc.CurrentRingRow);
    ud[22] = position(cv.RasterSize);
    ud[23] = position(qRound(centreFont.pointSizeF()));
    ud[25] = position(doc.CentreCharWidthPercent);
    ud[26] = position(doc.CentreCharHeightPercent);
    ud[27] = position(pic.WidthPercent);
    ud[28] = position(pic.HeightPercent);
    // The picture chooser counts downwards too: picture 1 is position 5 and picture 5 is position
    // 1.
    ud[32] = position(6 - doc.CurrentCentrePicture);
    ud[39] = position(cv.RotationAngle);
    ud[40] = position(cv.StrokeCount);
    ud[41] = position(cv.SmudgeGap);
    // The file stores UpDown9 twice; this copies ud[9], which this function leaves as DesignFile
    // holds it, so both items agree.
    f.UpDown9Again = ud[9];
}

void captureValues(const SealDocument& doc, DesignFile& f) {
    // Fields are copied one to one; colours become their stored 32-bit form.
    f.RingLines = doc.RingLines;
    f.CurrentRingRow = doc.CurrentRingRow;
    f.ShapeKind = doc.ShapeKind;
    f.ActiveRingEditor = doc.ActiveRingEditor;

    f.InkColour = std::int32_t(doc.InkColour);
    f.CentreCharHeightPercent = doc.CentreCharHeightPercent;
    f.CentreCharWidthPercent = doc.CentreCharWidthPercent;
    f.SpareInt = doc.SpareInt;
    f.PictureFrameCountShown = doc.PictureFrameCountShown;
    f.FrameColour = std::int32_t(doc.FrameColour);
    f.PolygonCorners = doc.PolygonCorners;
    f.ContourRadiusXPx = doc.ContourRadiusXPx;
    f.ContourRadiusYPx = doc.ContourRadiusYPx;
    f.ContourRadiusPx = doc.ContourRadiusPx;
    f.ShapeSize = doc.ShapeSize;
    f.CurrentCentrePicture = doc.CurrentCentrePicture;
    f.ShapePanelMouseX = doc.ShapePanelMouseX;
    f.ShapePanelMouseY = doc.ShapePanelMouseY;

    f.AutoDistribution = doc.AutoDistribution;
    f.MinimalSpace = doc.MinimalSpace;
    f.SpareBool = doc.SpareBool;
    f.PolylineTrailingSegment = doc.PolylineTrailingSegment;
    f.PolylineDrawing = doc.PolylineDrawing;
    f.ShapeSet = doc.ShapeSet;
    f.SplitToSides = doc.SplitToSides;
    f.SmudgeMode = doc.SmudgeMode;

    f.SheetPlaceX = doc.SheetPlaceX;
    f.SheetPlaceY = doc.SheetPlaceY;
    f.SheetWidth = doc.SheetWidth;
    f.SheetHeight = doc.SheetHeight;
    f.CentreCharSpacing = doc.CentreCharSpacing;
    f.CentreLineSpacing = doc.CentreLineSpacing;
    f.InnerContourThickness = doc.InnerContourThickness;
    f.ContourInnerRadius = doc.ContourInnerRadius;
    f.CentreMmPerPoint = doc.CentreMmPerPoint;
    f.RingMmPerPoint = doc.RingMmPerPoint;
    f.RingCharSpacing = doc.RingCharSpacing;
    f.PictureFrameThicknessShown = doc.PictureFrameThicknessShown;
    f.FrameLine1Thickness = doc.FrameLine1Thickness;
    f.FrameLine2Thickness = doc.FrameLine2Thickness;
    f.FrameLineSpacing = doc.FrameLineSpacing;
    f.ContourRadius = doc.ContourRadius;
    f.ContourRadiusX = doc.ContourRadiusX;
    f.ContourRadiusY = doc.ContourRadiusY;

    // Only the centre pictures' settings go here; their bitmaps and vector originals are stored by
    // captureDesign.
    for (int i = 1; i <= kCentrePictureCount; ++i) {
        const CentrePicture& p = doc.CentrePictures[i];
        f.Pictures[i] = {p.OffsetX,
                         p.OffsetY,
                         std::int32_t(p.Colour),
                         std::int32_t(p.OpenedColour),
                         p.WidthPercent,
                         p.HeightPercent,
                         p.Shown,
                         p.AutoSize};
    }
    f.PictureFrame = doc.PictureFrame;
}

} // namespace

DesignFile captureDesign(const SealDocument& doc) {
    DesignFile f;
    // Records 0 .. N+4 as the document holds them; a count the file cannot hold is
    // kept as it is, so that encoding refuses it with its own message.
    f.ContourSegmentCount = doc.ContourSegmentCount;
    // A count N keeps records 0..N+4, e.g. N = 10 copies 15 records; a negative total copies none
    // and one past kSegmentRecordCapacity copies only that many.
    const int records = std::clamp(doc.ContourSegmentCount + 5, 0, kSegmentRecordCapacity);
    f.ContourSegments.assign(doc.ContourSegments.begin(), doc.ContourSegments.begin() + records);

    // Index 0 of each 1-based array is not filled.
    for (int i = 1; i <= kCentrePictureCount; ++i)
        f.CentrePictureBmp[i] = pictureFileBytes(doc.CentrePictures[i].Bitmap);
    for (int i = 1; i <= kCentrePictureCount; ++i)
        f.CentrePictureVector[i] = doc.CentrePictures[i].Vector;
    for (int i = 1; i <= kRingLineCount; ++i)
        f.UnderlinePictureBmp[i] = pictureFileBytes(doc.UnderlinePictures[i]);
    f.TopLinesRtf = editorFileBytes(*doc.TopLines);
    f.BottomLinesRtf = editorFileBytes(*doc.BottomLines);
    f.CentreLinesRtf = editorFileBytes(*doc.CentreLines);

    // ActiveRingEditor 2 reads the bottom editor; 1 and any other value read the top editor.
    const QFont ringFont = caretFont(doc.ActiveRingEditor == 2 ? *doc.BottomLines : *doc.TopLines);
    const QFont centreFont = caretFont(*doc.CentreLines);
    // Both calls take the same two fonts, so the text items and the button items describe one
    // state.
    captureTexts(doc, ringFont, centreFont, f);
    captureControls(doc, ringFont, centreFont, f);
    captureValues(doc, f);
    return f;
}

} // namespace kelvane
