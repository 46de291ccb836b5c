/*
 * Turns the glyph layer's font questions and their kept answers into text and back. A question
 * becomes one space-separated key of its kind, its percent-encoded family, a two-digit style field
 * and its character's code point, and fromKey reads such a key back. fontAnswersText writes a
 * header line and then one tab-separated record per line, every field percent-encoded.
 * parseFontAnswers reads that form back and refuses the whole text on any size limit, unknown
 * record, wrong field count or missing circumstances record. pathStamp makes the stamps the watch
 * records hold.
 */
#include "platform/font_answers.h"

#include <QFile>
#include <QList>
#include <QUrl>
#include <sys/stat.h>

namespace kelvane {

namespace {

// Compared whole against the first line, so a file with any other header is refused and its
// answers are asked again.
constexpr char kHeader[] = "kelvane font answers 1";
// A bound on records read, checked as a count of lines before any is parsed.
constexpr int kMaxRecords = 100000;

const char* kindName(FontQuestionKind kind) {
    switch (kind) {
    case FontQuestionKind::Face:
        return "face";
    case FontQuestionKind::Fallback:
        return "fallback";
    case FontQuestionKind::Installed:
        return "installed";
    }
    return "";
}

std::optional<FontQuestionKind> kindOf(const QString& name) {
    for (FontQuestionKind k :
         {FontQuestionKind::Face, FontQuestionKind::Fallback, FontQuestionKind::Installed})
        if (name == QLatin1String(kindName(k)))
            return k;
    return std::nullopt;
}

// Percent-encoding leaves no space, tab or line break in a field, so keys can be split on spaces
// and records on tabs.
QByteArray encoded(const QString& text) {
    return QUrl::toPercentEncoding(text);
}

QString decoded(const QByteArray& field) {
    return QUrl::fromPercentEncoding(field);
}

} // namespace

QString FontQuestion::key() const {
    // A Fallback question for "DejaVu Sans", bold and not italic, for U+2603 gives "fallback
    // DejaVu%20Sans 10 9731".
    QStringList parts{QString::fromLatin1(kindName(kind)), QString::fromLatin1(encoded(family)),
                      QString::number(int(bold)) + QString::number(int(italic)),
                      QString::number(quint32(ch))};
    return parts.join(QLatin1Char(' '));
}

std::optional<FontQuestion> FontQuestion::fromKey(const QString& key) {
    const QStringList parts = key.split(QLatin1Char(' '));
    // The style field is exactly two characters, bold then italic; any character other than '1'
    // reads as false.
    if (parts.size() != 4 || parts[2].size() != 2)
        return std::nullopt;
    const std::optional<FontQuestionKind> kind = kindOf(parts[0]);
    bool number = false;
    const quint32 ch = parts[3].toUInt(&number);
    // Code points above U+10FFFF lie outside Unicode and are refused.
    if (!kind || !number || ch > 0x10FFFF)
        return std::nullopt;
    FontQuestion q;
    q.kind = *kind;
    // The encoded family holds only ASCII, so toLatin1 loses nothing before decoding.
    q.family = decoded(parts[1].toLatin1());
    q.bold = parts[2][0] == QLatin1Char('1');
    q.italic = parts[2][1] == QLatin1Char('1');
    q.ch = char32_t(ch);
    return q;
}

QString pathStamp(const QString& path) {
    struct stat st {};
    // A path that cannot be stat'ed stamps as "-", so a path that appears or vanishes changes its
    // stamp too.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("-");
    // Seconds, nanoseconds and size: seconds 12, nanoseconds 5 and 300 bytes give "12.5:300".
    return QStringLiteral("%1.%2:%3")
        .arg(qint64(st.st_mtim.tv_sec))
        .arg(qint64(st.st_mtim.tv_nsec))
        .arg(qint64(st.st_size));
}

QByteArray fontAnswersText(const FontAnswers& a) {
    QByteArray text = QByteArray(kHeader) + '\n';
    auto line = [&text](const char* kind, std::initializer_list<QString> fields) {
        text += kind;
        for (const QString& f : fields)
            text += '\t' + encoded(f);
        text += '\n';
    };
    line("circumstances", {a.circumstances});
    for (const QString& folder : a.cacheFolders)
        line("cache", {folder});
    for (const auto& [path, stamp] : a.watched)
        line("watch", {path, stamp});
    for (const auto& [question, answer] : a.answers)
        line("answer", {question, answer});
    // A family may list no files at all; parsing accepts a files record of the family alone.
    for (const auto& [family, files] : a.familyFiles) {
        text += "files\t" + encoded(family);
        for (const QString& f : files)
            text += '\t' + encoded(f);
        text += '\n';
    }
    return text;
}

std::optional<FontAnswers> parseFontAnswers(const QByteArray& text) {
    // Size is checked before the text is split, so an oversized file costs no parsing.
    if (text.size() > kMaxFontAnswersBytes)
        return std::nullopt;
    const QList<QByteArray> lines = text.split('\n');
    // Text ending in a line break splits into a last empty part, hence room for the header plus
    // one.
    if (lines.size() > kMaxRecords + 2 || lines.isEmpty() || lines.front() != kHeader)
        return std::nullopt;
    FontAnswers a;
    bool circumstances = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const QList<QByteArray> f = lines[i].split('\t');
        // split always yields at least one part, so front() exists even for a line of no tabs.
        const QByteArray& kind = f.front();
        if (kind == "circumstances" && f.size() == 2) {
            a.circumstances = decoded(f[1]);
            circumstances = true;
        } else if (kind == "cache" && f.size() == 2) {
            a.cacheFolders << decoded(f[1]);
        } else if (kind == "watch" && f.size() == 3) {
            // A key met twice keeps its last value.
            a.watched[decoded(f[1])] = decoded(f[2]);
        } else if (kind == "answer" && f.size() == 3 && FontQuestion::fromKey(decoded(f[1]))) {
            a.answers[decoded(f[1])] = decoded(f[2]);
        } else if (kind == "files" && f.size() >= 2) {
            QStringList files;
            for (qsizetype j = 2; j < f.size(); ++j)
                files << decoded(f[j]);
            a.familyFiles[decoded(f[1])] = files;
        } else {
            // One bad record refuses the whole file rather than being skipped.
            return std::nullopt;
        }
    }
    // Without circumstances the answers cannot be checked against the present ones, so the file is
    // refused.
    if (!circumstances)
        return std::nullopt;
    return a;
}

} // namespace kelvane
