#pragma once
// The answers the system's font configuration gave to the glyph layer's questions, in a
// form that outlives the process.
//
// The glyph layer asks few questions of the font configuration: which installed family
// draws a named face in a style, which one draws a character the face lacks, whether a
// family is installed. Reading the whole configuration to
// answer them (every configuration file, every installed face) costs a small command more
// than its drawing, so the command line keeps the answers, with the font files of every
// family they name and the times of every file and folder the configuration was read
// from (`font_answer_store.h` decides when they still hold).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

namespace kelvane {

enum class FontQuestionKind {
    Face,      // the family that draws family in bold/italic
    Fallback,  // the family that draws ch when the named face lacks it
    Installed, // "1" when family is installed, "0" otherwise
};

struct FontQuestion {
    FontQuestionKind kind = FontQuestionKind::Face;
    QString family;
    bool bold = false;
    bool italic = false;
    char32_t ch = 0;

    // One line of text without tabs or line breaks, whatever the family's name holds.
    QString key() const;
    static std::optional<FontQuestion> fromKey(const QString& key);
};

// One stat of a file or folder the answers depend on: its modification time and size,
// or "-" when it is not there.
QString pathStamp(const QString& path);

struct FontAnswers {
    std::map<QString, QString> answers;         // question key -> answer
    std::map<QString, QStringList> familyFiles; // family -> the font files it is drawn from
    std::map<QString, QString> watched;         // path -> its stamp when the answers were given
    QStringList cacheFolders;                   // where the configuration keeps its font caches
    QString circumstances; // the environment and library versions the answers were given in

    bool operator==(const FontAnswers&) const = default;
};

// The file form: a versioned header and one tab-separated record per line, each field
// percent-encoded.
QByteArray fontAnswersText(const FontAnswers& answers);

// The answers in text, or nothing when it is not a file of this form or holds more
// than a file of answers would (it is then simply asked again and rewritten).
std::optional<FontAnswers> parseFontAnswers(const QByteArray& text);

// The longest file of answers read.
constexpr qint64 kMaxFontAnswersBytes = 4 * 1024 * 1024;

} // namespace kelvane
