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
#include <QTextDocument>

namespace kelvane {
namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

QStringList sampleDesigns() {
    const QDir dir(test::testDataDir() + QStringLiteral("/designs"));
    QStringList paths;
    for (const QString& name : dir.entryList({"*.kvf"}, QDir::Files))
        paths << dir.filePath(name);
    return paths;
}

QByteArray toJson(const QByteArray& kvf) {
    DesignFile d;
    EXPECT_TRUE(decodeDesignFile(kvf, "in.kvf", d).ok());
    QByteArray json;
    const DesignFileResult r = encodeDesignJson(d, "out.json", json);
    EXPECT_TRUE(r.ok()) << r.message.toStdString();
    return json;
}

QByteArray toKvf(const QByteArray& json, DesignFileResult* result = nullptr) {
    DesignFile d;
    DesignFileResult r = decodeDesignJson(json, "in.json", d);
    QByteArray kvf;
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
    ASSERT_GE(samples.size(), 6);
    for (const QString& path : samples) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray kvf = fileBytes(path);
        const QByteArray json = toJson(kvf);
        // Made by this program, every picture and text is told by its PNG and its runs.
        EXPECT_FALSE(json.contains("\"bmp\"")) << "a picture kept as its bitmap file";
        EXPECT_FALSE(json.contains("\"rtf\"")) << "a text kept as its RTF document";
        EXPECT_EQ(toKvf(json), kvf);
    }
}

QString startupTextsDesign() {
    return test::testDataDir() + QStringLiteral("/designs/startup_texts.kvf");
}

// The JSON of the start-up design with its texts, as an object to edit.
QJsonObject sampleObject() {
    return QJsonDocument::fromJson(toJson(fileBytes(startupTextsDesign()))).object();
}

QJsonObject withValue(QJsonObject root, const QStringList& path, const QJsonValue& v) {
    if (path.size() == 1) {
        root.insert(path[0], v);
        return root;
    }
    root.insert(path[0], withValue(root.value(path[0]).toObject(), path.mid(1), v));
    return root;
}

QJsonObject without(QJsonObject root, const QStringList& path) {
    if (path.size() == 1) {
        root.remove(path[0]);
        return root;
    }
    root.insert(path[0], without(root.value(path[0]).toObject(), path.mid(1)));
    return root;
}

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
        toKvf(QJsonDocument(c.json).toJson(), &r);
        EXPECT_FALSE(r.ok()) << c.message;
        EXPECT_TRUE(r.message.contains(QLatin1String(c.message)))
            << r.message.toStdString() << "\n  expected: " << c.message;
    }
    // A row's key carries its index.
    QJsonObject ring = good.value("ringText").toObject();
    QJsonArray rows = ring.value("rows").toArray();
    QJsonObject row = rows[4].toObject();
    row.insert("inverted", "yes");
    rows[4] = row;
    ring.insert("rows", rows);
    DesignFileResult r;
    toKvf(QJsonDocument(withValue(good, {"ringText"}, ring)).toJson(), &r);
    EXPECT_TRUE(r.message.contains("ringText.rows[4].inverted: expected true or false"))
        << r.message.toStdString();

    toKvf("{ not json", &r);
    EXPECT_TRUE(r.message.contains("not valid JSON")) << r.message.toStdString();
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
    d.TopLinesRtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs30 Hand made\\par}";
    QByteArray bmp = d.CentrePictureBmp[1];
    ASSERT_FALSE(bmp.isEmpty());
    bmp.append(QByteArray(4, '\0')); // trailing bytes the writer would not make
    d.CentrePictureBmp[1] = bmp;
    QByteArray kvf;
    ASSERT_TRUE(encodeDesignFile(d, "s.kvf", kvf).ok());

    const QByteArray json = toJson(kvf);
    EXPECT_TRUE(json.contains("\"rtf\""));
    EXPECT_TRUE(json.contains("\"bmp\""));
    EXPECT_TRUE(json.contains("Hand made")); // the runs are there to read all the same
    EXPECT_EQ(toKvf(json), kvf);
}

} // namespace
} // namespace kelvane
