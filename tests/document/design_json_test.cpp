// The readable design form: every sample design comes back byte for byte through JSON,
// edits made in the JSON reach the design, and a damaged JSON file is refused with the
// path of the key at fault.
#include "document/design_content.h"
#include "document/design_json.h"
#include "test_helpers.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextDocument>
#include <sys/stat.h>

namespace kelvane {
namespace {

// Reads the whole file. If opening fails, the test is marked failed and the returned bytes are
// empty, so later comparisons fail as well.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// Returns the full paths of the *.kvf files in the test data's designs folder; it is empty when
// there are none.
QStringList sampleDesigns() {
    const QDir dir(test::testDataDir() + QStringLiteral("/designs"));
    QStringList paths;
    for (const QString& name : dir.entryList({"*.kvf"}, QDir::Files))
        paths << dir.filePath(name);
    return paths;
}

// Turns binary design bytes into the JSON form. A failure at either step marks the test failed,
// but whatever was produced is still returned.
QByteArray toJson(const QByteArray& kvf) {
    DesignFile d;
    EXPECT_TRUE(decodeDesignFile(kvf, "in.kvf", d).ok());
    QByteArray json;
    const DesignFileResult r = encodeDesignJson(d, "out.json", json);
    EXPECT_TRUE(r.ok()) << r.message.toStdString();
    return json;
}

// Turns JSON into binary design bytes. Given a result pointer, the caller checks the failure
// itself instead of it failing the test.
QByteArray toKvf(const QByteArray& json, DesignFileResult* result = nullptr) {
    DesignFile d;
    DesignFileResult r = decodeDesignJson(json, "in.json", d);
    QByteArray kvf;
    // The encoding step is skipped when decoding fails, so the reported message is the decoder's
    // own.
    if (r.ok())
        r = encodeDesignFile(d, "out.kvf", kvf);
    if (result)
        *result = r;
    else
        EXPECT_TRUE(r.ok()) << r.message.toStdString();
    return kvf;
}

TEST(DesignJson, EverySampleDesignComesBackByteForByte) {
    const QStringList samples = sampleDesigns();
    // At least six samples are required, so an empty or misplaced data folder cannot pass by
    // looping over nothing.
    ASSERT_GE(samples.size(), 6);
    for (const QString& path : samples) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray kvf = fileBytes(path);
        const QByteArray json = toJson(kvf);
        // Made by this program, every picture and text is told by its PNG and its runs.
        EXPECT_FALSE(json.contains("\"bmp\"")) << "a picture kept as its bitmap file";
        EXPECT_FALSE(json.contains("\"rtf\"")) << "a text kept as its RTF document";
        // JSON that is decoded and encoded again must give the very bytes that were read.
        EXPECT_EQ(toKvf(json), kvf);
    }
}

QString startupTextsDesign() {
    return test::testDataDir() + QStringLiteral("/designs/startup_texts.kvf");
}

// The JSON of the start-up design with its texts, as an object to edit.
QJsonObject sampleObject() {
    // The object is the program's own JSON output, so it starts out as a valid input that each
    // case then damages in one place.
    return QJsonDocument::fromJson(toJson(fileBytes(startupTextsDesign()))).object();
}

// Returns a copy of root with v stored under the nested keys of path, e.g. {"shape", "radius"}
// sets root.shape.radius. Each level is written back because QJsonObject values are copies. A
// missing parent becomes a new object. path must hold at least one key.
QJsonObject withValue(QJsonObject root, const QStringList& path, const QJsonValue& v) {
    if (path.size() == 1) {
        root.insert(path[0], v);
        return root;
    }
    root.insert(path[0], withValue(root.value(path[0]).toObject(), path.mid(1), v));
    return root;
}

// Walks path the same way as withValue and removes its last key, writing each level back.
QJsonObject without(QJsonObject root, const QStringList& path) {
    if (path.size() == 1) {
        root.remove(path[0]);
        return root;
    }
    root.insert(path[0], without(root.value(path[0]).toObject(), path.mid(1)));
    return root;
}

// Each case makes one edit. The expected text only has to appear inside the reported message,
// which must begin at the path of the key at fault.
TEST(DesignJson, DamagedFilesAreRefusedWithTheKeysPath) {
    const QJsonObject good = sampleObject();
    struct Case {
        QJsonObject json;
        const char* message;
    };
    const Case cases[] = {
        {withValue(good, {"shape", "radius"}, "19"), "shape.radius: expected a number"},
        {withValue(good, {"shape", "kind"}, "star"), "shape.kind: expected one of polyline"},
        {withValue(good, {"frame", "shade"}, 1), "frame.shade: unknown key"},
        {withValue(good, {"extra"}, 1), "extra: unknown key"},
        {without(good, {"sheet", "widthCm"}), "sheet.widthCm: missing"},
        {withValue(good, {"ringText", "currentRow"}, 51),
         "ringText.currentRow: 51 is out of range (1 to 50)"},
        {withValue(good, {"centre", "charWidthPercent"}, 1.5),
         "centre.charWidthPercent: expected a whole number"},
        {withValue(good, {"frame", "colour"}, "red"), "frame.colour: expected a colour"},
        {withValue(good, {"ringText", "rows"}, QJsonArray()),
         "ringText.rows: holds 0 entries; expected 50"},
        {withValue(good, {"version"}, 2), "version: 2 is out of range (1 to 1)"},
        {withValue(good, {"controls", "texts", "ringFont"}, QString(300, 'A')), "longer than 255"},
    };
    for (const Case& c : cases) {
        DesignFileResult r;
        // The result pointer keeps a refused file from failing the test here; the checks below
        // judge the message.
        toKvf(QJsonDocument(c.json).toJson(), &r);
        EXPECT_FALSE(r.ok()) << c.message;
        EXPECT_TRUE(r.message.contains(QLatin1String(c.message)))
            << r.message.toStdString() << "\n  expected: " << c.message;
    }
    // A row's key carries its index.
    QJsonObject ring = good.value("ringText").toObject();
    // Each nested level is copied out, edited and inserted back, because Qt's JSON containers hold
    // values.
    QJsonArray rows = ring.value("rows").toArray();
    QJsonObject row = rows[4].toObject();
    row.insert("inverted", "yes");
    rows[4] = row;
    ring.insert("rows", rows);
    DesignFileResult r;
    toKvf(QJsonDocument(withValue(good, {"ringText"}, ring)).toJson(), &r);
    // The index in the path counts from 0, as in the JSON array.
    EXPECT_TRUE(r.message.contains("ringText.rows[4].inverted: expected true or false"))
        << r.message.toStdString();

    // Bytes that do not parse at all are refused before any key is checked.
    toKvf("{ not json", &r);
    EXPECT_TRUE(r.message.contains("not valid JSON")) << r.message.toStdString();
}

// Sizes no design holds are refused from the bytes, before a parser builds the document
// (a 200-million-character string took gigabytes first), naming the key's path.
TEST(DesignJson, OversizedStringsArraysAndNestingAreRefusedWithTheirPath) {
    const QJsonObject good = sampleObject();
    QJsonArray segments;
    // 997 entries, one more than the largest segment count a design holds.
    for (int i = 0; i < 997; ++i)
        segments.append(QJsonObject{{"x1", 0}, {"y1", 0}, {"x2", 1}, {"y2", 1}});
    QJsonValue nested = 1;
    // Wraps 1 in 40 arrays, deeper than the limit of 32.
    for (int i = 0; i < 40; ++i)
        nested = QJsonArray{nested};
    QJsonObject top = good.value("ringText").toObject().value("topLines").toObject();
    QJsonArray paragraphs = top.value("paragraphs").toArray();
    QJsonObject paragraph = paragraphs[0].toObject();
    QJsonArray runs = paragraph.value("runs").toArray();
    QJsonObject run = runs[0].toObject();
    // 1100 × 1024 = 1,126,400 characters, the byte count the expected message names.
    run.insert("text", QString(1100 * 1024, 'A'));
    runs[0] = run;
    paragraph.insert("runs", runs);
    paragraphs[0] = paragraph;
    top.insert("paragraphs", paragraphs);
    struct Case {
        QByteArray json;
        const char* message;
    };
    const Case cases[] = {
        {QJsonDocument(withValue(good, {"controls", "texts", "ringFont"}, QString(5000, 'A')))
             .toJson(),
         "controls.texts.ringFont: a string of 5000 bytes; at most 4096 fit here"},
        {QJsonDocument(withValue(good, {"shape", "segments"}, segments)).toJson(),
         "shape.segments: an array of more than 996 entries"},
        {QJsonDocument(withValue(good, {"shape", "extra"}, nested)).toJson(),
         "nested deeper than 32"},
        {QJsonDocument(withValue(good, {"ringText", "topLines"}, top)).toJson(),
         "ringText.topLines.paragraphs[0].runs[0].text: a string of 1126400 bytes"},
        {"{\"version\": " + QByteArray(100, '1') + "}", "version: a value of 100 characters"},
    };
    // Each case is raw bytes, so the size limits are checked on the text before it is parsed.
    for (const Case& c : cases) {
        DesignFileResult r;
        toKvf(c.json, &r);
        EXPECT_TRUE(r.message.contains(QLatin1String(c.message)))
            << r.message.toStdString() << "\n  expected: " << c.message;
    }
}

// Every kept input that once got past a limit is refused with a message.
TEST(DesignJson, KeptHostileInputsAreRefusedWithAMessage) {
    // Each file kept in this folder once got past a limit.
    const QDir dir(test::testDataDir() + QStringLiteral("/data/fuzz/design_json"));
    const QStringList names = dir.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        DesignFile d;
        // Each must be refused, and with a message that is not empty.
        const DesignFileResult r = readDesignAnyFormat(dir.filePath(name), d);
        EXPECT_FALSE(r.ok()) << name.toStdString();
        EXPECT_FALSE(r.message.isEmpty()) << name.toStdString();
    }
}

// A design file is read only from a regular file: a device has no end and a FIFO waits
// for a writer; a file larger than any design is refused before it is read.
TEST(DesignJson, OnlyRegularFilesOfADesignsSizeAreRead) {
    QTemporaryDir dir;
    const QString zero = dir.filePath("zero.json"), zeroKvf = dir.filePath("zero.kvf");
    // Links with both extensions point at a device that never ends, so each reader meets it.
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    ASSERT_TRUE(QFile::link("/dev/zero", zeroKvf));
    const QString fifo = dir.filePath("fifo.json");
    // A FIFO with no writer would block a read; it must be refused from its file type instead.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = dir.filePath("huge.json");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 200 MiB, over the size limit, made by resizing so no data is written.
        ASSERT_TRUE(f.resize(200LL * 1024 * 1024)); // sparse: no disk taken
    }
    struct Case {
        QString path;
        const char* message;
    };
    // Each path must be refused with its own reason, checked as a substring of the message.
    for (const Case& c :
         {Case{zero, "not a regular file"}, Case{zeroKvf, "not a regular file"},
          Case{fifo, "not a regular file"}, Case{huge, "the file is too large for a design"}}) {
        DesignFile d;
        const DesignFileResult r = readDesignAnyFormat(c.path, d);
        EXPECT_TRUE(r.message.contains(QLatin1String(c.message)))
            << c.path.toStdString() << ": " << r.message.toStdString();
    }
}

// Runs of alternating formatting are each kept, and reading them takes time in
// proportion to their number (bench_design_json measures it).
TEST(DesignJson, TwentyThousandAlternatingRunsAreRead) {
    QJsonObject good = sampleObject();
    QJsonObject top = good.value("ringText").toObject().value("topLines").toObject();
    QJsonArray paragraphs = top.value("paragraphs").toArray();
    QJsonObject paragraph = paragraphs[0].toObject();
    // Each run copies the first run's keys, so only its text and bold flag differ.
    const QJsonObject model = paragraph.value("runs").toArray()[0].toObject();
    QJsonArray runs;
    for (int i = 0; i < 20000; ++i) {
        QJsonObject run = model;
        run.insert("text", QStringLiteral("A"));
        // Bold alternates, so every run differs in format from both of its neighbours.
        run.insert("bold", i % 2 == 0);
        runs.append(run);
    }
    paragraph.insert("runs", runs);
    paragraphs[0] = paragraph;
    top.insert("paragraphs", paragraphs);
    const QByteArray json = QJsonDocument(withValue(good, {"ringText", "topLines"}, top)).toJson();
    DesignFile d;
    const DesignFileResult r = decodeDesignJson(json, "runs.json", d);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    DesignContent content;
    ASSERT_TRUE(decodeDesignContent(d, "runs.json", content).ok());
    EXPECT_EQ(content.TopLines->toPlainText().left(5), QStringLiteral("AAAAA"));
    // At least 20,000 characters, since the other paragraphs of the top lines also add text.
    EXPECT_GE(content.TopLines->toPlainText().size(), 20000);
}

TEST(DesignJson, EditedRunsAndValuesReachTheDesign) {
    QJsonObject root = sampleObject();
    QJsonObject centre = root.value("centre").toObject();
    QJsonObject lines = centre.value("lines").toObject();
    QJsonArray paragraphs = lines.value("paragraphs").toArray();
    ASSERT_FALSE(paragraphs.isEmpty());
    QJsonObject paragraph = paragraphs[0].toObject();
    QJsonArray runs = paragraph.value("runs").toArray();
    ASSERT_FALSE(runs.isEmpty());
    QJsonObject run = runs[0].toObject();
    run.insert("text", QStringLiteral("EDITED"));
    run.insert("colour", "#ff0000");
    // The centre lines are cut down to one paragraph holding one run, so their plain text must be
    // exactly EDITED.
    runs = QJsonArray{run};
    paragraph.insert("runs", runs);
    paragraphs = QJsonArray{paragraph};
    lines.insert("paragraphs", paragraphs);
    centre.insert("lines", lines);
    root.insert("centre", centre);
    root = withValue(root, {"shape", "radius"}, 21.5);

    DesignFile d;
    const DesignFileResult r = decodeDesignJson(QJsonDocument(root).toJson(), "e.json", d);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    // The value typed into the JSON reaches the DesignFile field unchanged.
    EXPECT_EQ(d.ContourRadius, 21.5);
    DesignContent content;
    ASSERT_TRUE(decodeDesignContent(d, "e.json", content).ok());
    EXPECT_EQ(content.CentreLines->toPlainText(), QStringLiteral("EDITED"));
}

// Pictures and texts another program wrote keep their exact bytes beside the readable
// form, so that even they come back unchanged.
TEST(DesignJson, ForeignPicturesAndTextsKeepTheirBytes) {
    DesignFile d;
    ASSERT_TRUE(decodeDesignFile(fileBytes(startupTextsDesign()), "s.kvf", d).ok());
    // An RTF text of a kind the writer does not produce, so the JSON has to keep its bytes.
    d.TopLinesRtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs30 Hand made\\par}";
    QByteArray bmp = d.CentrePictureBmp[1];
    ASSERT_FALSE(bmp.isEmpty());
    // Four zero bytes appended to the bitmap, so it no longer matches what the writer would make
    // from its pixels.
    bmp.append(QByteArray(4, '\0')); // trailing bytes the writer would not make
    d.CentrePictureBmp[1] = bmp;
    QByteArray kvf;
    ASSERT_TRUE(encodeDesignFile(d, "s.kvf", kvf).ok());

    const QByteArray json = toJson(kvf);
    EXPECT_TRUE(json.contains("\"rtf\""));
    EXPECT_TRUE(json.contains("\"bmp\""));
    // The readable runs are written next to the kept RTF.
    EXPECT_TRUE(json.contains("Hand made")); // the runs are there to read all the same
    // The kept bytes let even these foreign parts come back byte for byte.
    EXPECT_EQ(toKvf(json), kvf);
}

} // namespace
} // namespace kelvane

namespace kelvane {
namespace {

// A centre picture's SVG or PDF original rides along in the JSON form only.
TEST(DesignJson, VectorOriginalsComeBackAndBadOnesAreRefused) {
    DesignFile d;
    ASSERT_TRUE(decodeDesignFile(fileBytes(startupTextsDesign()), "in.kvf", d).ok());
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
                           "<rect width=\"5\" height=\"5\"/></svg>";
    // Only entry 2 is given a vector original; entry 1 must come back empty.
    d.CentrePictureVector[2] = svg;
    QByteArray json;
    ASSERT_TRUE(encodeDesignJson(d, "out.json", json).ok());
    DesignFile back;
    ASSERT_TRUE(decodeDesignJson(json, "in.json", back).ok());
    EXPECT_EQ(back.CentrePictureVector[2], svg);
    EXPECT_TRUE(back.CentrePictureVector[1].isEmpty());

    QJsonObject root = QJsonDocument::fromJson(json).object();
    QJsonObject centre = root.value("centre").toObject();
    QJsonArray pictures = centre.value("pictures").toArray();
    const struct {
        QJsonObject vector;
        const char* message;
    } cases[] = {
        {QJsonObject{{"format", "png"}, {"base64", QString::fromLatin1(svg.toBase64())}},
         "centre.pictures[1].vector.format: must be svg or pdf"},
        {QJsonObject{{"format", "svg"}, {"base64", "%%%"}}, "vector.base64: is not base64"},
        {QJsonObject{{"format", "pdf"}, {"base64", QString::fromLatin1(svg.toBase64())}},
         "vector.base64: does not hold a file of that format"},
    };
    for (const auto& c : cases) {
        // Each case edits a copy of the original pictures array, so one case's bad vector does not
        // carry into the next.
        QJsonObject pic = pictures[1].toObject();
        pic.insert("vector", c.vector);
        QJsonArray edited = pictures;
        edited[1] = pic;
        centre.insert("pictures", edited);
        root.insert("centre", centre);
        DesignFile bad;
        const DesignFileResult r = decodeDesignJson(QJsonDocument(root).toJson(), "bad.json", bad);
        EXPECT_TRUE(r.message.contains(QLatin1String(c.message))) << r.message.toStdString();
    }
}

} // namespace
} // namespace kelvane
