#pragma once
// The parameter file (".kvf"): a design as a little-endian byte sequence without header.
//
// DesignFile holds every item of the file in its order, already decoded: texts as
// QString (code page and decimal separator handled), pictures and editor contents as
// the raw bytes of their bitmap files and RTF documents, raw blocks as the document's
// own records. Its fields are named after the controls and document fields they come
// from, so that the window can fill it from its controls and apply it back through
// them, control by control, in the order of the file:
//
//   item  field                        item  field
//    1-2  ContourSegments (N + 5)       15   RingLines[1..50]
//    3    CentrePictureBmp[1..5]        16   LayoutRowIndex ... ActiveRingEditor
//    4    UnderlinePictureBmp[1..50]    17   InkColour ... ShapePanelMouseY
//    5-7  TopLinesRtf ... CentreLinesRtf 18  FullResolution ... SmudgeMode
//    8    Texts                         19   SheetPlaceX ... ContourRadiusY
//    9    CheckBox[1..14]               20-27 Pictures[1..5]
//   10    BoldButton, ItalicButton,     28   PictureFrame
//         SpeedButton[1..35]
//   11    SpinEdit1, spinedit2
//   12    Panel[1..7]
//   13    TrackBar[1..4]
//   14    UpDown[2..41] and UpDown9Again
//
// Arrays indexed by a control's number keep entry 0 unused, so that CheckBox[3] is
// CheckBox3. Nothing here knows a window or a document: encodeDesignFile and
// decodeDesignFile are pure byte codecs.
#include "document/seal_document.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace kelvane {

// Limits of the format.
constexpr int kMaxBlobLength = 14'999'940;   // the transfer buffer of the original program
constexpr int kSegmentRecordCapacity = 1001; // ContourSegments[0..1000]
constexpr int kMaxStoredSegmentCount = kSegmentRecordCapacity - 5; // N + 5 records
constexpr int kMaxFileTextLength = 255;
constexpr int kRingLineRecordSize = 72;
constexpr int kSegmentRecordSize = 32;
constexpr int kPictureBandRecordSize = 16;

// Item 8: the control texts, in the order of the file.
struct ControlTexts {
    QString ComboBox1;                   // "Line alignment" of the current row
    QString fontnamec;                   // centre font name
    QString FontName;                    // ring font name
    QString Fontsizec;                   // centre font size
    QString FontSize;                    // ring font size
    std::array<QString, 22> LabeledEdit; // [1..21]
    std::array<QString, 19> Edit;        // [1..18]
};

// Item 12: one panel's colour and caption colour.
struct PanelColours {
    std::int32_t Colour = 0;
    std::int32_t FontColour = 0;
};

// Items 20-27 for one centre picture.
struct CentrePictureValues {
    double OffsetX = 0, OffsetY = 0;
    std::int32_t Colour = 0, OpenedColour = 0;
    std::int32_t WidthPercent = 0, HeightPercent = 0;
    bool Shown = false, AutoSize = false;
};

struct DesignFile {
    // Items 1-2. Records 0 .. N + 4; record 0 and N+1 .. N+4 carry no meaning.
    std::int32_t ContourSegmentCount = 0;
    std::vector<ContourSegment> ContourSegments = std::vector<ContourSegment>(5);

    // Items 3-7: complete bitmap files and RTF documents.
    std::array<QByteArray, kCentrePictureCount + 1> CentrePictureBmp; // [1..5]
    std::array<QByteArray, kRingLineCount + 1> UnderlinePictureBmp;   // [1..50]
    QByteArray TopLinesRtf, BottomLinesRtf, CentreLinesRtf;
    // The centre pictures' SVG or PDF originals: a readable design keeps them, the
    // parameter file has no item for them.
    std::array<QByteArray, kCentrePictureCount + 1> CentrePictureVector; // [1..5]

    // Items 8-14: control states.
    ControlTexts Texts;
    std::array<bool, 15> CheckBox{}; // [1..14]
    bool BoldButton = false, ItalicButton = false;
    std::array<bool, 36> SpeedButton{}; // [1..35]
    std::int32_t SpinEdit1 = 0, spinedit2 = 0;
    std::array<PanelColours, 8> Panel{};    // [1..7]
    std::array<std::int32_t, 5> TrackBar{}; // [1..4]
    std::array<std::int16_t, 42> UpDown{};  // [2..41]; UpDown[0], UpDown[1] unused
    std::int16_t UpDown9Again = 0;          // the second item written for UpDown9

    // Items 15-28: document values, transferred without any handler.
    std::array<RingLine, kRingLineCount + 1> RingLines{}; // [1..50]
    std::uint8_t LayoutRowIndex = 0, CurrentRingRow = 1, ShapeKind = kShapeCircle,
                 ActiveRingEditor = 1;
    std::int32_t InkColour = 0, CentreCharHeightPercent = 0, CentreCharWidthPercent = 0,
                 SpareInt = 0, PictureFrameCountShown = 0, FrameColour = 0, PolygonCorners = 0,
                 ContourRadiusXPx = 0, ContourRadiusYPx = 0, ContourRadiusPx = 0, ShapeSize = 0,
                 CurrentCentrePicture = 1, ShapePanelMouseX = 0, ShapePanelMouseY = 0;
    bool FullResolution = false, FontControlsSyncing = false, AutoDistribution = false,
         MinimalSpace = false, BottomTextPass = false, SpareBool = false,
         PolylineTrailingSegment = false, PolylineDrawing = false, ShapeSet = false,
         SplitToSides = false, SmudgeMode = false;
    double SheetPlaceX = 0, SheetPlaceY = 0, SheetWidth = 0, SheetHeight = 0, CentreCharSpacing = 0,
           CentreLineSpacing = 0, InnerContourThickness = 0, ContourInnerRadius = 0,
           CentreMmPerPoint = 0, RingMmPerPoint = 0, PathLength = 0, RingCharSpacing = 0,
           PictureFrameThicknessShown = 0, IncrementStep = 0, FrameLine1Thickness = 0,
           FrameLine2Thickness = 0, FrameLineSpacing = 0, ContourRadius = 0, ContourRadiusX = 0,
           ContourRadiusY = 0;
    std::array<CentrePictureValues, kCentrePictureCount + 1> Pictures{}; // [1..5]
    PictureBand PictureFrame{};
};

// What went wrong with a parameter file. Tests check the code; people read the message.
enum class DesignFileFault {
    None,
    CannotOpen,      // the file cannot be opened or read
    CannotWrite,     // the file (or its temporary sibling) cannot be written or renamed
    EndsEarly,       // the bytes end inside an item
    BytesAfterEnd,   // bytes follow item 28
    BadSegmentCount, // N < 0 or N + 5 above 1001
    BadBlobLength,   // a blob length below 0 or above 14,999,940
    BadText,         // a text with bytes the system code page does not define
    BadValue,        // an index value the design cannot hold (shape kind, row, picture)
    BadBitmap,       // a stored picture is not a readable bitmap file
    BadRtf,          // a stored editor text is not a readable RTF document
    TooLarge,        // the pictures together would take more memory than a design may
    TextTooLong,     // writing: a text does not fit the length byte
};

struct DesignFileResult {
    DesignFileFault fault = DesignFileFault::None;
    QString message; // names the file and the fault; empty when fault is None

    bool ok() const { return fault == DesignFileFault::None; }
    static DesignFileResult failure(DesignFileFault f, const QString& fileName,
                                    const QString& what);
};

// Encodes every item. Fails (and leaves out untouched) when a text is longer than 255
// code-page characters or the segment count is outside 0..996.
DesignFileResult encodeDesignFile(const DesignFile& design, const QString& fileName,
                                  QByteArray& out);

// Decodes the whole byte sequence; out is assigned only on success. Checks every
// length and count and that nothing follows item 28; the pictures and RTF documents
// inside are checked by decodeDesignContent (design_content.h).
DesignFileResult decodeDesignFile(const QByteArray& bytes, const QString& fileName,
                                  DesignFile& out);

// The same over a device: reads everything that remains.
DesignFileResult readDesignFile(QIODevice& device, const QString& fileName, DesignFile& out);

// Opens path, reads it whole and decodes it.
DesignFileResult readDesignFile(const QString& path, DesignFile& out);

// Writes path through a temporary file in the same folder that replaces the target only
// once it is complete, so a failure leaves the previous file as it was.
DesignFileResult writeDesignFile(const QString& path, const DesignFile& design);

} // namespace kelvane
