/*
 * Converts a design to and from its binary file: 28 items in fixed order, little-endian, with
 * texts stored as bytes of the file's code page. encodeDesignFile runs every check that can fail
 * (contour size, blob lengths, text lengths) before a ByteWriter appends the items; the item
 * writers mirror the item readers, and both share the forEach helpers so the field order is
 * defined once. decodeDesignFile walks the bytes with a ByteReader that keeps only the first fault
 * and names the item it happened in. It then refuses trailing bytes and out-of-range index values.
 * readDesignFile bounds the input size before any of it is held in memory.
 */
#include "document/parameter_file.h"

#include "document/parameter_file_text.h"
#include "platform/code_page.h"
#include "platform/input_file.h"
#include "platform/whole_file_writing.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>

namespace kelvane {

// The message says first what a person can act on (the file is not a design, it cannot be
// opened or written), then the detail for whoever looks closer.
DesignFileResult DesignFileResult::failure(DesignFileFault f, const QString& fileName,
                                           const QString& what) {
    // Where a file could not be opened or written, the folder matters; a damaged file is
    // named as the user knows it.
    switch (f) {
    // An open failure keeps the full path, since the folder may be the cause.
    case DesignFileFault::CannotOpen:
        return {f,
                QCoreApplication::translate("kelvane::ParameterFile", "%1 cannot be opened (%2).")
                    .arg(fileName, what)};
    // A text that is too long is reported like a write failure: the file cannot be saved.
    case DesignFileFault::CannotWrite:
    case DesignFileFault::TextTooLong:
        return {f, QCoreApplication::translate("kelvane::ParameterFile", "%1 cannot be saved (%2).")
                       .arg(fileName, what)};
    // Faults in the content name only the file's name; if the path ends without one, the path is
    // used as given.
    default: {
        const QString name = QFileInfo(fileName).fileName();
        return {f, QCoreApplication::translate("kelvane::ParameterFile",
                                               "%1 is not a Kelvane design, or it is damaged (%2).")
                       .arg(name.isEmpty() ? fileName : name, what)};
    }
    }
}

namespace {

// ---------------------------------------------------------------------------------
// Little-endian fields at fixed offsets of a raw block.

template <typename T> void put(char* block, int offset, T v) {
    // Converting to little-endian makes the file's byte order the same on every host; memcpy
    // allows offsets that are not aligned.
    const T le = qToLittleEndian(v);
    std::memcpy(block + offset, &le, sizeof le);
}
void putDouble(char* block, int offset, double v) {
    // The double is stored through its 64-bit pattern, so it reads back bit for bit.
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    put<std::uint64_t>(block, offset, bits);
}
template <typename T> T get(const char* block, int offset) {
    T v;
    std::memcpy(&v, block + offset, sizeof v);
    return qFromLittleEndian(v);
}
double getDouble(const char* block, int offset) {
    const std::uint64_t bits = get<std::uint64_t>(block, offset);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}
bool getFlag(const char* block, int offset) {
    // Any other byte, such as 2 or 0xFF, reads as false.
    return std::uint8_t(block[offset]) == 1; // only 1 means true
}

// ---------------------------------------------------------------------------------
// Records. Each is written field by field into its offsets; padding stays zero.
//
//   RingLine, 72 bytes
//   0 SeparatorKind | 1..7 pad | 8 UnderlineThickness (double) | 16 UnderlinePictureCount
//   20 UnderlineUniform | 21 UnderlineEachSide | 22..23 pad | 24 CharWidthPercent
//   28 CharHeightPercent | 32 Alignment | 36..39 pad | 40 HeadYield | 48 FootYield
//   56 UnderlinePictured | 57 Inverted | 58..59 pad | 60 OffsetPercent
//   64 UnderlineColour | 68..71 pad

void putRingLine(char* b, const RingLine& r) {
    // Clearing the record first leaves every pad byte zero.
    std::memset(b, 0, kRingLineRecordSize);
    // SeparatorKind takes a single byte at offset 0.
    b[0] = char(r.SeparatorKind);
    putDouble(b, 8, r.UnderlineThickness);
    put<std::int32_t>(b, 16, r.UnderlinePictureCount);
    b[20] = char(r.UnderlineUniform);
    b[21] = char(r.UnderlineEachSide);
    put<std::int32_t>(b, 24, r.CharWidthPercent);
    put<std::int32_t>(b, 28, r.CharHeightPercent);
    put<std::int32_t>(b, 32, r.Alignment);
    putDouble(b, 40, r.HeadYield);
    putDouble(b, 48, r.FootYield);
    b[56] = char(r.UnderlinePictured);
    b[57] = char(r.Inverted);
    put<std::int32_t>(b, 60, r.OffsetPercent);
    put<std::uint32_t>(b, 64, r.UnderlineColour);
}

// Reads the same offsets putRingLine writes; pad bytes are ignored.
RingLine getRingLine(const char* b) {
    RingLine r;
    r.SeparatorKind = std::uint8_t(b[0]);
    r.UnderlineThickness = getDouble(b, 8);
    r.UnderlinePictureCount = get<std::int32_t>(b, 16);
    r.UnderlineUniform = getFlag(b, 20);
    r.UnderlineEachSide = getFlag(b, 21);
    r.CharWidthPercent = get<std::int32_t>(b, 24);
    r.CharHeightPercent = get<std::int32_t>(b, 28);
    r.Alignment = get<std::int32_t>(b, 32);
    r.HeadYield = getDouble(b, 40);
    r.FootYield = getDouble(b, 48);
    r.UnderlinePictured = getFlag(b, 56);
    r.Inverted = getFlag(b, 57);
    r.OffsetPercent = get<std::int32_t>(b, 60);
    r.UnderlineColour = get<std::uint32_t>(b, 64);
    return r;
}

//   ContourSegment, 32 bytes: 0 X1 | 8 Y1 | 16 X2 | 24 Y2 (doubles)
void putSegment(char* b, const ContourSegment& s) {
    putDouble(b, 0, s.X1);
    putDouble(b, 8, s.Y1);
    putDouble(b, 16, s.X2);
    putDouble(b, 24, s.Y2);
}
ContourSegment getSegment(const char* b) {
    // Aggregate initialisation in member order: X1, Y1, X2, Y2.
    return {getDouble(b, 0), getDouble(b, 8), getDouble(b, 16), getDouble(b, 24)};
}

//   PictureBand, 16 bytes: 0 Thickness (double) | 8 Count | 12 Uniform | 13 EachSide |
//   14..15 pad
void putBand(char* b, const PictureBand& p) {
    // Clears pad bytes 14 and 15.
    std::memset(b, 0, kPictureBandRecordSize);
    putDouble(b, 0, p.Thickness);
    put<std::int32_t>(b, 8, p.Count);
    b[12] = char(p.Uniform);
    b[13] = char(p.EachSide);
}
PictureBand getBand(const char* b) {
    // Aggregate initialisation in member order: Thickness, Count, Uniform, EachSide.
    return {getDouble(b, 0), get<std::int32_t>(b, 8), getFlag(b, 12), getFlag(b, 13)};
}

// ---------------------------------------------------------------------------------
// Writing

class ByteWriter {
public:
    // Holds a reference, so the array must outlive the writer; every method appends at its end.
    explicit ByteWriter(QByteArray& out) : out_(out) {}
    void i32(std::int32_t v) { appendRaw(v); }
    void u8(std::uint8_t v) { out_.append(char(v)); }
    void flag(bool v) { u8(v ? 1 : 0); }
    void f64(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        appendRaw(bits);
    }
    void blob(const QByteArray& b) {
        // A 4-byte length, then the bytes. checkSavable has already kept every blob within
        // kMaxBlobLength, so the length fits in the int32.
        i32(std::int32_t(b.size()));
        out_.append(b);
    }
    // The encoder checked the length beforehand.
    void text(const QByteArray& bytes) {
        // A one-byte length, then the bytes; controlTextBytes has refused anything longer than 255
        // bytes, which would not fit in the length byte.
        u8(std::uint8_t(bytes.size()));
        out_.append(bytes);
    }
    // Extends the array by n zero-filled bytes and returns where they start, so a fixed-offset
    // record can be written in place. The pointer is used before the next append, which may move
    // the data.
    char* grow(int n) {
        const qsizetype at = out_.size();
        out_.resize(at + n);
        return out_.data() + at;
    }

private:
    template <typename T> void appendRaw(T v) {
        const T le = qToLittleEndian(v);
        // Stores the little-endian bytes of v, sizeof(T) of them.
        out_.append(reinterpret_cast<const char*>(&le), sizeof le);
    }
    QByteArray& out_;
};

// The 44 texts of item 8 in file order, with a name for messages.
template <typename Texts, typename F> void forEachText(Texts& t, F&& f) {
    // The file order: 5 named texts, LabeledEdit1..21 and Edit1..18, 44 in all. The name appears
    // only in messages.
    f(t.ComboBox1, QStringLiteral("ComboBox1"));
    f(t.fontnamec, QStringLiteral("fontnamec"));
    f(t.FontName, QStringLiteral("FontName"));
    f(t.Fontsizec, QStringLiteral("Fontsizec"));
    f(t.FontSize, QStringLiteral("FontSize"));
    for (int i = 1; i <= 21; ++i)
        f(t.LabeledEdit[i], QStringLiteral("LabeledEdit%1").arg(i));
    for (int i = 1; i <= 18; ++i)
        f(t.Edit[i], QStringLiteral("Edit%1").arg(i));
}

// Item 14 in file order: UpDown2 .. UpDown9, UpDown9 again, UpDown10 .. UpDown41.
template <typename D, typename F> void forEachUpDown(D& d, F&& f) {
    // 8 + 1 + 32 = 41 positions; UpDown9 takes two slots, each with its own field.
    for (int i = 2; i <= 9; ++i)
        f(d.UpDown[i]);
    f(d.UpDown9Again);
    for (int i = 10; i <= 41; ++i)
        f(d.UpDown[i]);
}

// Four values stored as 4 bytes each and kept to their low byte when read. Comma-separated calls
// run left to right, which fixes the file order.
template <typename D, typename F> void forEachSmallInt(D& d, F&& f) {
    f(d.LayoutRowIndex), f(d.CurrentRingRow), f(d.ShapeKind), f(d.ActiveRingEditor);
}
// Fourteen int32 values in file order.
template <typename D, typename F> void forEachInt(D& d, F&& f) {
    f(d.InkColour), f(d.CentreCharHeightPercent), f(d.CentreCharWidthPercent), f(d.SpareInt);
    f(d.PictureFrameCountShown), f(d.FrameColour), f(d.PolygonCorners), f(d.ContourRadiusXPx);
    f(d.ContourRadiusYPx), f(d.ContourRadiusPx), f(d.ShapeSize), f(d.CurrentCentrePicture);
    f(d.ShapePanelMouseX), f(d.ShapePanelMouseY);
}
// Eleven flags, one byte each.
template <typename D, typename F> void forEachFlag(D& d, F&& f) {
    f(d.FullResolution), f(d.FontControlsSyncing), f(d.AutoDistribution), f(d.MinimalSpace);
    f(d.BottomTextPass), f(d.SpareBool), f(d.PolylineTrailingSegment), f(d.PolylineDrawing);
    f(d.ShapeSet), f(d.SplitToSides), f(d.SmudgeMode);
}
// Twenty doubles, 160 bytes in all.
template <typename D, typename F> void forEachDouble(D& d, F&& f) {
    f(d.SheetPlaceX), f(d.SheetPlaceY), f(d.SheetWidth), f(d.SheetHeight);
    f(d.CentreCharSpacing), f(d.CentreLineSpacing), f(d.InnerContourThickness);
    f(d.ContourInnerRadius), f(d.CentreMmPerPoint), f(d.RingMmPerPoint), f(d.PathLength);
    f(d.RingCharSpacing), f(d.PictureFrameThicknessShown), f(d.IncrementStep);
    f(d.FrameLine1Thickness), f(d.FrameLine2Thickness), f(d.FrameLineSpacing);
    f(d.ContourRadius), f(d.ContourRadiusX), f(d.ContourRadiusY);
}

// ---------------------------------------------------------------------------------
// Reading

// A cursor over the whole file that knows which item it is in, so that every fault
// names it. Reads never go past the end: each checks the bytes that remain first.
class ByteReader {
public:
    // Points into bytes without copying, so bytes must stay alive while the reader is used.
    ByteReader(const QByteArray& bytes, const QString& fileName)
        : data_(bytes.constData()), size_(bytes.size()), fileName_(fileName) {}

    // Items named here appear in every fault recorded until the next call.
    void item(const QString& name) { item_ = name; }
    bool failed() const { return !result_.ok(); }
    const DesignFileResult& result() const { return result_; }
    qsizetype remaining() const { return size_ - pos_; }

    // Pointer to the next n bytes, or nullptr (and the fault recorded) when the file
    // ends first.
    const char* take(qsizetype n) {
        // After a fault, every take returns null without moving, so the readers can run to the end
        // and every later value reads as zero.
        if (failed())
            return nullptr;
        // Comparing against what remains, rather than adding n to pos_, cannot overflow.
        if (n > remaining()) {
            fail(DesignFileFault::EndsEarly,
                 QCoreApplication::translate(
                     "kelvane::ParameterFile",
                     "the file ends inside %1: %2 more bytes needed, %3 left")
                     .arg(item_)
                     .arg(n)
                     .arg(remaining()));
            return nullptr;
        }
        const char* p = data_ + pos_;
        pos_ += n;
        return p;
    }
    std::int32_t i32() {
        const char* p = take(4);
        // A failed read yields 0.
        return p ? get<std::int32_t>(p, 0) : 0;
    }
    std::uint8_t u8() {
        const char* p = take(1);
        return p ? std::uint8_t(*p) : 0;
    }
    // Same rule as getFlag: only the byte 1 is true.
    bool flag() { return u8() == 1; }
    double f64() {
        const char* p = take(8);
        return p ? getDouble(p, 0) : 0.0;
    }
    QByteArray blob() {
        const std::int32_t n = i32();
        if (failed())
            return {};
        // The length is checked before take(), so a huge or negative count never reaches an
        // allocation.
        if (n < 0 || n > kMaxBlobLength) {
            fail(DesignFileFault::BadBlobLength,
                 QCoreApplication::translate(
                     "kelvane::ParameterFile",
                     "%1 has the length %2; a stored picture or text holds 0 to "
                     "14999940 bytes")
                     .arg(item_)
                     .arg(n));
            return {};
        }
        const char* p = take(n);
        return p ? QByteArray(p, n) : QByteArray();
    }
    QString text() {
        // The length is 0 to 255. After a fault, u8() gives 0 and take(0) still returns null, so
        // the text comes back empty.
        const std::uint8_t n = u8();
        const char* p = take(n);
        if (!p)
            return {};
        // Decodes the bytes from the file's code page.
        QString t = textFromFileBytes(QByteArray(p, n));
        // The decoder marks a byte the code page does not define with U+FFFD; writing
        // the text back would turn it into "?", so the file is refused instead.
        if (t.contains(QChar::ReplacementCharacter))
            fail(DesignFileFault::BadText,
                 QCoreApplication::translate("kelvane::ParameterFile",
                                             "%1 holds bytes that code page %2 does not define")
                     .arg(item_)
                     .arg(systemCodePage()));
        return t;
    }

    void fail(DesignFileFault f, const QString& what) {
        // Only the first fault is kept; later ones usually follow from it.
        if (!failed())
            result_ = DesignFileResult::failure(f, fileName_, what);
    }

private:
    const char* data_;
    qsizetype size_;
    qsizetype pos_ = 0;
    QString fileName_;
    QString item_;
    DesignFileResult result_;
};

void readContour(ByteReader& r, DesignFile& d) {
    // The item name set here is carried in every message for this item.
    r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 1 (ContourSegmentCount)"));
    d.ContourSegmentCount = r.i32();
    if (r.failed())
        return;
    // Computed in 64 bits so a count near INT32_MAX cannot overflow. The file always carries five
    // more records than segments: a count of 10 means 15 records, 480 bytes.
    const std::int64_t records = std::int64_t(d.ContourSegmentCount) + 5;
    if (d.ContourSegmentCount < 0 || records > kSegmentRecordCapacity) {
        r.fail(DesignFileFault::BadSegmentCount,
               QCoreApplication::translate("kelvane::ParameterFile",
                                           "the contour has %1 segments; a design holds 0 to %2")
                   .arg(d.ContourSegmentCount)
                   .arg(kMaxStoredSegmentCount));
        return;
    }
    r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 2 (ContourSegments)"));
    // The whole block is taken at once, so a short file is reported as ending inside item 2.
    const char* p = r.take(records * kSegmentRecordSize);
    if (!p)
        return;
    // The vector holds the spare records too, so its size is count + 5.
    d.ContourSegments.resize(records);
    for (int i = 0; i < records; ++i)
        d.ContourSegments[i] = getSegment(p + i * kSegmentRecordSize);
}

void readBlobs(ByteReader& r, DesignFile& d) {
    // The loops stop after a fault; blob() would return an empty array anyway.
    for (int i = 1; i <= kCentrePictureCount && !r.failed(); ++i) {
        r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 3 (centre picture %1)")
                   .arg(i));
        // The picture arrays are indexed from 1.
        d.CentrePictureBmp[i] = r.blob();
    }
    for (int i = 1; i <= kRingLineCount && !r.failed(); ++i) {
        r.item(
            QCoreApplication::translate("kelvane::ParameterFile", "item 4 (underline picture %1)")
                .arg(i));
        d.UnderlinePictureBmp[i] = r.blob();
    }
    // Items 5 to 7 are read even after a fault; each then comes back empty.
    r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 5 (top lines)"));
    d.TopLinesRtf = r.blob();
    r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 6 (bottom lines)"));
    d.BottomLinesRtf = r.blob();
    r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 7 (centre lines)"));
    d.CentreLinesRtf = r.blob();
}

void readControls(ByteReader& r, DesignFile& d) {
    // The control's name goes into the item so that a bad text names its field.
    forEachText(d.Texts, [&](QString& t, const QString& name) {
        r.item(
            QCoreApplication::translate("kelvane::ParameterFile", "item 8 (text of %1)").arg(name));
        t = r.text();
    });
    r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 9 (check boxes)"));
    // Items 9 and 10 are one byte per flag: 14 check boxes, then 2 style buttons and 35 speed
    // buttons.
    for (int i = 1; i <= 14; ++i)
        d.CheckBox[i] = r.flag();
    r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 10 (speed buttons)"));
    d.BoldButton = r.flag();
    d.ItalicButton = r.flag();
    for (int i = 1; i <= 35; ++i)
        d.SpeedButton[i] = r.flag();
    r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 11 (spin edits)"));
    d.SpinEdit1 = r.i32();
    d.spinedit2 = r.i32();
    r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 12 (panel colours)"));
    for (int i = 1; i <= 7; ++i) {
        d.Panel[i].Colour = r.i32();
        d.Panel[i].FontColour = r.i32();
    }
    r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 13 (track bars)"));
    for (int i = 1; i <= 4; ++i)
        d.TrackBar[i] = r.i32();
    r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 14 (up-down positions)"));
    // The low 16 bits are the position.
    forEachUpDown(d, [&](std::int16_t& p) { p = std::int16_t(std::uint16_t(r.i32() & 0xFFFF)); });
}

void readDocumentValues(ByteReader& r, DesignFile& d) {
    r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 15 (RingLines)"));
    // All ring-line records are taken at once; record i sits at (i - 1) * size. If the file ends
    // first, every RingLines entry keeps its default.
    if (const char* p = r.take(kRingLineCount * kRingLineRecordSize))
        for (int i = 1; i <= kRingLineCount; ++i)
            d.RingLines[i] = getRingLine(p + (i - 1) * kRingLineRecordSize);
    r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 16 (small integers)"));
    // Only the low byte is kept: 0x00000105 becomes 5.
    forEachSmallInt(d, [&](std::uint8_t& v) { v = std::uint8_t(r.i32() & 0xFF); });
    r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 17 (integers)"));
    forEachInt(d, [&](std::int32_t& v) { v = r.i32(); });
    r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 18 (flags)"));
    forEachFlag(d, [&](bool& v) { v = r.flag(); });
    r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 19 (doubles)"));
    forEachDouble(d, [&](double& v) { v = r.f64(); });

    // Items 20 to 27 are each one field for all pictures in turn, not one record per picture.
    auto& pic = d.Pictures;
    r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 20 (picture offsets X)"));
    for (int i = 1; i <= kCentrePictureCount; ++i)
        pic[i].OffsetX = r.f64();
    r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 21 (picture offsets Y)"));
    for (int i = 1; i <= kCentrePictureCount; ++i)
        pic[i].OffsetY = r.f64();
    r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 22 (picture colours)"));
    for (int i = 1; i <= kCentrePictureCount; ++i)
        pic[i].Colour = r.i32();
    r.item(
        QCoreApplication::translate("kelvane::ParameterFile", "item 23 (picture opening colours)"));
    for (int i = 1; i <= kCentrePictureCount; ++i)
        pic[i].OpenedColour = r.i32();
    r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 24 (picture widths)"));
    for (int i = 1; i <= kCentrePictureCount; ++i)
        pic[i].WidthPercent = r.i32();
    r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 25 (picture heights)"));
    for (int i = 1; i <= kCentrePictureCount; ++i)
        pic[i].HeightPercent = r.i32();
    r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 26 (pictures shown)"));
    for (int i = 1; i <= kCentrePictureCount; ++i)
        pic[i].Shown = r.flag();
    r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 27 (pictures auto-sized)"));
    for (int i = 1; i <= kCentrePictureCount; ++i)
        pic[i].AutoSize = r.flag();
    r.item(QCoreApplication::translate("kelvane::ParameterFile", "item 28 (PictureFrame)"));
    // PictureFrame keeps its default when the file ends before it.
    if (const char* p = r.take(kPictureBandRecordSize))
        d.PictureFrame = getBand(p);
}

// Values that index the document's arrays or select its code paths. A file that is
// out of these ranges would make the window and the drawing read past their tables, so
// it is refused like a file of another kind.
void checkIndexValues(ByteReader& r, const DesignFile& d) {
    // Runs only on a file read without fault; the else-if chain records just the first value out
    // of range.
    if (d.ShapeKind < kShapePolyline || d.ShapeKind > kShapeRectangle)
        r.fail(DesignFileFault::BadValue,
               QCoreApplication::translate("kelvane::ParameterFile",
                                           "the shape kind is %1; it must be 1 to 5")
                   .arg(d.ShapeKind));
    else if (d.CurrentRingRow < 1 || d.CurrentRingRow > kRingLineCount)
        r.fail(DesignFileFault::BadValue,
               QCoreApplication::translate("kelvane::ParameterFile",
                                           "the current line is %1; it must be 1 to 50")
                   .arg(d.CurrentRingRow));
    else if (d.ActiveRingEditor < 1 || d.ActiveRingEditor > 2)
        r.fail(DesignFileFault::BadValue,
               QCoreApplication::translate("kelvane::ParameterFile",
                                           "the active lines editor is %1; it must be 1 or 2")
                   .arg(d.ActiveRingEditor));
    else if (d.CurrentCentrePicture < 1 || d.CurrentCentrePicture > kCentrePictureCount)
        r.fail(DesignFileFault::BadValue,
               QCoreApplication::translate("kelvane::ParameterFile",
                                           "the current centre picture is %1; it must be 1 to 5")
                   .arg(d.CurrentCentrePicture));
}

// ---------------------------------------------------------------------------------
// Writing: first the checks, then the items in file order (the readers above, mirrored)

// A contour the file can hold and blobs within the length a file may store.
DesignFileResult checkSavable(const DesignFile& d, const QString& fileName) {
    // The same bound as readContour, so every file written here can be read back.
    const std::int64_t records = std::int64_t(d.ContourSegmentCount) + 5;
    if (d.ContourSegmentCount < 0 || records > kSegmentRecordCapacity)
        return DesignFileResult::failure(
            DesignFileFault::BadSegmentCount, fileName,
            QCoreApplication::translate(
                "kelvane::ParameterFile",
                "a contour of %1 segments cannot be saved; a file holds 0 to %2")
                .arg(d.ContourSegmentCount)
                .arg(kMaxStoredSegmentCount));
    // Texts are checked before pictures; the first blob over the limit decides the message.
    for (const QByteArray* b : {&d.TopLinesRtf, &d.BottomLinesRtf, &d.CentreLinesRtf})
        if (b->size() > kMaxBlobLength)
            return DesignFileResult::failure(
                DesignFileFault::BadBlobLength, fileName,
                QCoreApplication::translate("kelvane::ParameterFile",
                                            "a text is larger than 14999940 bytes"));
    for (int i = 1; i <= kCentrePictureCount; ++i)
        if (d.CentrePictureBmp[i].size() > kMaxBlobLength)
            return DesignFileResult::failure(
                DesignFileFault::BadBlobLength, fileName,
                QCoreApplication::translate("kelvane::ParameterFile",
                                            "centre picture %1 is larger than 14999940 bytes")
                    .arg(i));
    for (int i = 1; i <= kRingLineCount; ++i)
        if (d.UnderlinePictureBmp[i].size() > kMaxBlobLength)
            return DesignFileResult::failure(
                DesignFileFault::BadBlobLength, fileName,
                QCoreApplication::translate("kelvane::ParameterFile",
                                            "underline picture %1 is larger than 14999940 bytes")
                    .arg(i));
    return {};
}

// The texts of item 8 in the file's code page, refused when one is longer than its
// one-byte length can say.
DesignFileResult controlTextBytes(const DesignFile& d, const QString& fileName,
                                  std::vector<QByteArray>& texts) {
    // 44 matches the number of texts forEachText visits.
    texts.reserve(44);
    QString tooLong;
    forEachText(d.Texts, [&](const QString& t, const QString& name) {
        // Every text is converted; only the first one that is too long is named. The length is
        // measured in encoded bytes, not characters.
        texts.push_back(fileTextBytes(t));
        if (texts.back().size() > kMaxFileTextLength && tooLong.isEmpty())
            tooLong = name;
    });
    if (!tooLong.isEmpty())
        return DesignFileResult::failure(
            DesignFileFault::TextTooLong, fileName,
            QCoreApplication::translate("kelvane::ParameterFile",
                                        "the text of %1 is longer than 255 characters")
                .arg(tooLong));
    return {};
}

// Items 1 and 2: the segment count and its records, five spare ones included.
void writeContour(ByteWriter& w, const DesignFile& d) {
    // checkSavable has bounded the count, so the int sum cannot overflow.
    const int records = d.ContourSegmentCount + 5;
    w.i32(d.ContourSegmentCount);
    // Records past the end of ContourSegments are written as default segments, so the file always
    // gets count + 5 records.
    char* seg = w.grow(records * kSegmentRecordSize);
    for (int i = 0; i < records; ++i)
        putSegment(seg + i * kSegmentRecordSize,
                   i < int(d.ContourSegments.size()) ? d.ContourSegments[i] : ContourSegment{});
}

// Items 3 to 7: pictures and texts.
void writeBlobs(ByteWriter& w, const DesignFile& d) {
    for (int i = 1; i <= kCentrePictureCount; ++i)
        w.blob(d.CentrePictureBmp[i]);
    for (int i = 1; i <= kRingLineCount; ++i)
        w.blob(d.UnderlinePictureBmp[i]);
    w.blob(d.TopLinesRtf);
    w.blob(d.BottomLinesRtf);
    w.blob(d.CentreLinesRtf);
}

// Items 8 to 14: the controls' state.
void writeControls(ByteWriter& w, const DesignFile& d, const std::vector<QByteArray>& texts) {
    for (const QByteArray& t : texts)
        w.text(t);
    for (int i = 1; i <= 14; ++i)
        w.flag(d.CheckBox[i]);
    w.flag(d.BoldButton);
    w.flag(d.ItalicButton);
    for (int i = 1; i <= 35; ++i)
        w.flag(d.SpeedButton[i]);
    w.i32(d.SpinEdit1);
    w.i32(d.spinedit2);
    for (int i = 1; i <= 7; ++i) {
        w.i32(d.Panel[i].Colour);
        w.i32(d.Panel[i].FontColour);
    }
    for (int i = 1; i <= 4; ++i)
        w.i32(d.TrackBar[i]);
    // int16 widens to int32 with its sign: -1 becomes 0xFFFFFFFF, and the reader's 16-bit mask
    // restores it.
    forEachUpDown(d, [&](std::int16_t p) { w.i32(p); }); // sign-extended
}

// Items 15 to 28: the document's own values.
void writeDocumentValues(ByteWriter& w, const DesignFile& d) {
    // Each ring-line record is written in place at (i - 1) * size, matching the reader.
    char* rows = w.grow(kRingLineCount * kRingLineRecordSize);
    for (int i = 1; i <= kRingLineCount; ++i)
        putRingLine(rows + (i - 1) * kRingLineRecordSize, d.RingLines[i]);
    // Each small value widens to 4 bytes with zeros above its low byte.
    forEachSmallInt(d, [&](std::uint8_t v) { w.i32(v); });
    forEachInt(d, [&](std::int32_t v) { w.i32(v); });
    forEachFlag(d, [&](bool v) { w.flag(v); });
    forEachDouble(d, [&](double v) { w.f64(v); });
    const auto& pic = d.Pictures;
    for (int i = 1; i <= kCentrePictureCount; ++i)
        w.f64(pic[i].OffsetX);
    for (int i = 1; i <= kCentrePictureCount; ++i)
        w.f64(pic[i].OffsetY);
    for (int i = 1; i <= kCentrePictureCount; ++i)
        w.i32(pic[i].Colour);
    for (int i = 1; i <= kCentrePictureCount; ++i)
        w.i32(pic[i].OpenedColour);
    for (int i = 1; i <= kCentrePictureCount; ++i)
        w.i32(pic[i].WidthPercent);
    for (int i = 1; i <= kCentrePictureCount; ++i)
        w.i32(pic[i].HeightPercent);
    for (int i = 1; i <= kCentrePictureCount; ++i)
        w.flag(pic[i].Shown);
    for (int i = 1; i <= kCentrePictureCount; ++i)
        w.flag(pic[i].AutoSize);
    // The frame band is the last item; once it is written, the reader finds no bytes left over.
    putBand(w.grow(kPictureBandRecordSize), d.PictureFrame);
}

} // namespace

DesignFileResult encodeDesignFile(const DesignFile& d, const QString& fileName, QByteArray& out) {
    // Everything that can fail is checked before a byte is written.
    std::vector<QByteArray> texts;
    // Text conversion runs only when the structural checks passed; on any refusal out is left
    // untouched.
    DesignFileResult r = checkSavable(d, fileName);
    if (r.ok())
        r = controlTextBytes(d, fileName, texts);
    if (!r.ok())
        return r;
    QByteArray bytes;
    ByteWriter w(bytes);
    writeContour(w, d);
    writeBlobs(w, d);
    writeControls(w, d, texts);
    writeDocumentValues(w, d);
    // out is replaced only once every item has been written.
    out = std::move(bytes);
    return {};
}

DesignFileResult decodeDesignFile(const QByteArray& bytes, const QString& fileName,
                                  DesignFile& out) {
    // Decoding goes into a local copy, so out keeps its old content on any failure.
    DesignFile d;
    ByteReader r(bytes, fileName);
    readContour(r, d);
    readBlobs(r, d);
    readControls(r, d);
    readDocumentValues(r, d);
    // Any bytes left after item 28 mean the layout does not match, and the file is refused.
    if (!r.failed() && r.remaining() > 0)
        r.fail(DesignFileFault::BytesAfterEnd,
               QCoreApplication::translate(
                   "kelvane::ParameterFile",
                   "%1 bytes follow the last item; this is not a complete design "
                   "file")
                   .arg(r.remaining()));
    // Index values are judged only once the whole file has read cleanly.
    if (!r.failed())
        checkIndexValues(r, d);
    if (r.failed())
        return r.result();
    out = std::move(d);
    return {};
}

DesignFileResult readDesignFile(QIODevice& device, const QString& fileName, DesignFile& out) {
    // The largest possible design: 1001 segment records, 58 blobs at the limit and the
    // fixed items. Anything larger is refused before it is read into memory.
    constexpr qint64 kMaxFileSize = 58LL * (4 + kMaxBlobLength) + 4 + 1001 * 32 + 64 * 1024;
    const auto tooLarge = [&] {
        return DesignFileResult::failure(
            DesignFileFault::BytesAfterEnd, fileName,
            QCoreApplication::translate("kelvane::ParameterFile",
                                        "the file is too large for a design"));
    };
    QByteArray bytes;
    // A device with a known size is judged before reading, from its current position to the end.
    if (!device.isSequential()) {
        const qint64 left = device.size() - device.pos();
        if (left > kMaxFileSize)
            return tooLarge();
        bytes = device.read(left);
    } else {
        // QIODevice::read(n) reserves n bytes up front, so a stream is read in chunks
        // until it has nothing more to give.
        for (;;) {
            // Reading stops at the first empty chunk; the size test after each append keeps at
            // most one chunk beyond the limit in memory.
            const QByteArray chunk = device.read(64 * 1024);
            if (chunk.isEmpty())
                break;
            bytes += chunk;
            if (bytes.size() > kMaxFileSize)
                return tooLarge();
        }
    }
    return decodeDesignFile(bytes, fileName, out);
}

DesignFileResult readDesignFile(const QString& path, DesignFile& out) {
    QFile f;
    // openRegularFile returns an empty string on success and the reason otherwise.
    if (const QString why = openRegularFile(path, f); !why.isEmpty())
        return DesignFileResult::failure(DesignFileFault::CannotOpen, path, why);
    return readDesignFile(f, path, out);
}

DesignFileResult writeDesignFile(const QString& path, const DesignFile& design) {
    QByteArray bytes;
    DesignFileResult r = encodeDesignFile(design, path, bytes);
    if (!r.ok())
        return r;
    // writeWholeFile likewise returns an empty string on success.
    const QString why = writeWholeFile(path, bytes);
    if (!why.isEmpty())
        return DesignFileResult::failure(DesignFileFault::CannotWrite, path, why);
    return {};
}

} // namespace kelvane
