// Designs made to hurt: numbers no drawing can take, numbers far beyond any seal, and
// pictures that declare more pixels than a design may hold. Each is made from a sample
// design by changing a few values, saved with the parameter file encoder and taken
// through "kelvane check" and "kelvane render" as a received file would be: it is refused
// with a message that names the item, or it is drawn (in bounded time: a drawing loop
// that steps over the numbers instead of the raster never returns, and ctest stops it).
#include "cli/command_line.h"
#include "document/design_content.h"
#include "document/parameter_file.h"
#include "test_helpers.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtEndian>
#include <functional>
#include <limits>

namespace kelvane {

int runCheckCommand(const QStringList& args, QTextStream& out, QTextStream& err);

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A bitmap of a few dozen bytes that declares side x side pixels: RLE8 codes that end the
// picture at once, one palette entry.
QByteArray rleBomb(int side) {
    QByteArray b(14 + 40 + 4 + 2, '\0');
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, b.data() + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, b.data() + at); };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, quint32(b.size()));
    put32(10, 14 + 40 + 4);
    put32(14, 40);
    put32(18, quint32(side));
    put32(22, quint32(side));
    put16(26, 1);
    put16(28, 8);
    put32(30, 1); // BI_RLE8
    put32(46, 1); // one palette entry
    b[58] = 0;    // end of the picture
    b[59] = 1;
    return b;
}

struct HostileCase {
    const char* name;
    const char* sample;                     // tests/designs/<sample>.kvf it starts from
    std::function<void(DesignFile&)> spoil; // what the attacker changes
    const char* refusal;                    // part of the message, or nullptr: drawn
};

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

const HostileCase kCases[] = {
    // Numbers that are not finite are refused when the file is read.
    {"InfiniteFrameLine", "hexagon_cyrillic", [](DesignFile& d) { d.FrameLine1Thickness = kInf; },
     "FrameLine1Thickness (item 19) is infinite"},
    {"NaNRadius", "startup_texts", [](DesignFile& d) { d.ContourRadius = kNaN; },
     "ContourRadius (item 19) is NaN"},
    {"InfiniteSegment", "polyline_contour", [](DesignFile& d) { d.ContourSegments[2].X2 = -kInf; },
     "contour segment 2"},
    {"InfiniteUnderline", "ellipse_inverted",
     [](DesignFile& d) { d.RingLines[3].UnderlineThickness = kInf; },
     "underline thickness of row 3"},
    {"NaNPictureOffset", "centre_pictures", [](DesignFile& d) { d.Pictures[2].OffsetY = kNaN; },
     "Y offset of centre picture 2"},
    {"InfinitePictureFrame", "rectangle_split",
     [](DesignFile& d) { d.PictureFrame.Thickness = kInf; }, "picture frame thickness"},
    // A picture budget for the whole design: every picture alone is within its limit.
    {"PictureBombs", "startup_texts",
     [](DesignFile& d) {
         for (auto& bmp : d.CentrePictureBmp)
             bmp = rleBomb(8192);
         for (auto& bmp : d.UnderlinePictureBmp)
             bmp = rleBomb(8192);
     },
     "(8192 x 8192 pixels) takes the design's pictures past 256 MB"},
    // Finite but absurd numbers draw what fits.
    {"HugeFrameLine", "hexagon_cyrillic", [](DesignFile& d) { d.FrameLine1Thickness = 1e12; },
     nullptr},
    {"HugeLineSpacing", "hexagon_cyrillic", [](DesignFile& d) { d.FrameLineSpacing = -1e300; },
     nullptr},
    {"HugeCircle", "startup_texts",
     [](DesignFile& d) { d.ContourRadius = d.ContourRadiusX = d.ContourRadiusY = 1e300; }, nullptr},
    {"LongSegment", "polyline_contour",
     [](DesignFile& d) {
         d.ContourSegments[1].X1 = -1e300;
         d.ContourSegments[d.ContourSegmentCount].X2 = -1e300;
     },
     nullptr},
    {"FarSegment", "polyline_contour", [](DesignFile& d) { d.ContourSegments[2].Y2 = 1e6; },
     nullptr},
    {"ThickPictureFrame", "rectangle_split", [](DesignFile& d) { d.PictureFrame.Thickness = 1e12; },
     nullptr},
    {"ThickPictureUnderlines", "ellipse_inverted",
     [](DesignFile& d) {
         for (RingLine& r : d.RingLines) {
             r.UnderlinePictured = true;
             r.UnderlineThickness = 1e12;
         }
     },
     nullptr},
    {"HugePictureFramedEllipse", "ellipse_inverted",
     [](DesignFile& d) {
         d.CheckBox[1] = true; // the frame made of pictures
         d.ContourRadiusX = 1e12;
         d.PictureFrame.Thickness = 5;
     },
     nullptr},
    {"HugeLetters", "startup_texts", [](DesignFile& d) { d.RingMmPerPoint = 1e300; }, nullptr},
    {"WideLetters", "startup_texts",
     [](DesignFile& d) {
         for (RingLine& r : d.RingLines)
             r.CharWidthPercent = r.CharHeightPercent = std::numeric_limits<std::int32_t>::max();
     },
     nullptr},
    {"HugeCentreText", "startup_texts",
     [](DesignFile& d) {
         d.CentreMmPerPoint = 1e300;
         d.CentreCharSpacing = -1e300;
     },
     nullptr},
    {"FarPicture", "centre_pictures",
     [](DesignFile& d) {
         d.Pictures[1].OffsetX = 1e300;
         d.Pictures[1].WidthPercent = std::numeric_limits<std::int32_t>::max();
     },
     nullptr},
};

class HostileDesign : public ::testing::TestWithParam<HostileCase> {
protected:
    // The sample spoiled as the case says, written to a file of the temporary folder.
    // KELVANE_HOSTILE_DESIGNS=<folder> keeps them there, to measure the program on them.
    QString spoiledDesign() {
        const HostileCase& c = GetParam();
        const QString sample =
            test::testDataDir() + "/designs/" + QString::fromLatin1(c.sample) + ".kvf";
        DesignFile design;
        const DesignFileResult read = readDesignFile(sample, design);
        EXPECT_TRUE(read.ok()) << read.message.toStdString();
        c.spoil(design);
        const QString keep = qEnvironmentVariable("KELVANE_HOSTILE_DESIGNS");
        const QString path = (keep.isEmpty() ? QDir(dir_.path()) : QDir(keep))
                                 .filePath(QString::fromLatin1(c.name) + ".kvf");
        const DesignFileResult written = writeDesignFile(path, design);
        EXPECT_TRUE(written.ok()) << written.message.toStdString();
        return path;
    }
    QString output() const { return dir_.filePath("seal.png"); }

private:
    QTemporaryDir dir_;
};

TEST_P(HostileDesign, IsRefusedNamingTheItemOrDrawn) {
    const HostileCase& c = GetParam();
    const QString path = spoiledDesign();
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    const int checked = runCheckCommand({"check", path}, out, err);
    err.flush();
    if (c.refusal) {
        EXPECT_EQ(checked, 2); // could not run: the file is refused
        EXPECT_TRUE(errText.contains(QString::fromLatin1(c.refusal))) << errText.toStdString();
        EXPECT_NE(runCommandLine({"render", path, "-o", output(), "--size", "250"}), 0);
        EXPECT_FALSE(QFile::exists(output()));
    } else {
        // Read: its layout may still have findings (exit 1), but check ran.
        EXPECT_NE(checked, 2) << errText.toStdString();
        EXPECT_EQ(runCommandLine({"render", path, "-o", output(), "--size", "250"}), 0);
        EXPECT_TRUE(QFile::exists(output()));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileDesign, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Inputs that once crashed, hung or blew up the memory of the whole-path fuzz target
// (fuzz/fuzz_design_drawing.cpp): each is refused with a message or drawn.
TEST(DesignDrawingFuzzInputs, AreRefusedWithAMessageOrDrawn) {
    const QDir dir(test::testDataDir() + QStringLiteral("/data/fuzz/design_drawing"));
    QTemporaryDir out;
    const QString png = out.filePath("seal.png");
    for (const QString& name : dir.entryList(QDir::Files | QDir::NoDotAndDotDot)) {
        if (name.startsWith(QLatin1Char('.')))
            continue;
        testing::internal::CaptureStderr();
        const int code = runCommandLine({"render", dir.filePath(name), "-o", png, "--size", "250"});
        const std::string said = testing::internal::GetCapturedStderr();
        if (code == 0)
            EXPECT_TRUE(QFile::exists(png)) << name.toStdString();
        else
            EXPECT_NE(said.find("kelvane: "), std::string::npos) << name.toStdString();
        QFile::remove(png);
    }
}

} // namespace
} // namespace kelvane
