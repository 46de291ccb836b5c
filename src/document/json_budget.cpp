#include "document/json_budget.h"

#include "document/parameter_file.h"
#include "document/seal_document.h"
#include "platform/rtf_reader.h"

#include <QCoreApplication>
#include <cstring>
#include <vector>

namespace kelvane {

namespace {

// Strings, in bytes as written (escapes included).
constexpr qint64 kMaxPictureText = (qint64(kMaxBlobLength) + 2) / 3 * 4; // base64 of a blob
constexpr qint64 kMaxRtfText = 2LL * kMaxBlobLength; // a byte above 127 takes two in UTF-8
constexpr qint64 kMaxRunText = 1024 * 1024;          // far beyond any row of a seal
constexpr qint64 kMaxPlainText = 4096; // 255 characters, each written as \uXXXX at worst
constexpr qint64 kMaxKey = 256;
constexpr qint64 kMaxLiteral = 64; // a number, true, false or null

// Arrays and objects.
constexpr qint64 kMaxOtherArray = 16;
constexpr qint64 kMaxObjectKeys = 256; // the largest object of a design has about fifty
constexpr int kMaxDepth = 32;          // a design nests seven deep
// The paragraphs and runs of the three texts together, as the RTF reader allows each.
constexpr qint64 kMaxTextPieces = 3LL * kMaxRtfPieces;
// Every value of the largest design: its texts' runs with their ten fields, and room.
constexpr qint64 kMaxValues = kMaxTextPieces * 12 + 100'000;

struct KeyLimit {
    const char* key;
    qint64 limit;
};

constexpr KeyLimit kStringLimits[] = {{"png", kMaxPictureText},
                                      {"bmp", kMaxPictureText},
                                      {"rtf", kMaxRtfText},
                                      {"text", kMaxRunText}};

constexpr KeyLimit kArrayLimits[] = {
    {"segments", kMaxStoredSegmentCount}, {"spareRecords", 5},           {"rows", kRingLineCount},
    {"pictures", kCentrePictureCount},    {"paragraphs", kMaxRtfPieces}, {"runs", kMaxRtfPieces}};

// Thrown to stop the walk: an empty message means the text is not JSON, which the
// parser will report better.
struct Stop {
    QString message;
};

class BudgetScanner {
public:
    explicit BudgetScanner(const QByteArray& bytes)
        : bytes_(bytes), p_(bytes.constData()), end_(p_ + bytes.size()) {}

    void run() {
        space();
        value(0);
    }

private:
    // A step of the path: a key (its place in the bytes) or an array index.
    struct Step {
        const char* key = nullptr;
        qsizetype keyLength = 0;
        qint64 index = -1;
    };

    [[noreturn]] void refuse(const QString& why) const {
        QString path;
        for (const Step& s : path_) {
            if (s.index >= 0)
                path += QStringLiteral("[%1]").arg(s.index);
            else
                path += (path.isEmpty() ? QString() : QStringLiteral(".")) +
                        QString::fromUtf8(s.key, s.keyLength);
        }
        throw Stop{path.isEmpty() ? why : path + QStringLiteral(": ") + why};
    }
    [[noreturn]] static void notJson() { throw Stop{}; }

    // The key the current value belongs to: an array's elements belong to its key.
    bool keyIs(const char* name) const {
        for (auto it = path_.rbegin(); it != path_.rend(); ++it)
            if (it->index < 0)
                return it->keyLength == qsizetype(std::strlen(name)) &&
                       std::memcmp(it->key, name, std::size_t(it->keyLength)) == 0;
        return false;
    }
    template <std::size_t N> qint64 limitOf(const KeyLimit (&table)[N], qint64 other) const {
        for (const KeyLimit& k : table)
            if (keyIs(k.key))
                return k.limit;
        return other;
    }

    void space() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r'))
            ++p_;
    }
    char peek() const { return p_ < end_ ? *p_ : '\0'; }

    void countValue() {
        if (++values_ > kMaxValues)
            refuse(QCoreApplication::translate("kelvane::JsonBudget",
                                               "the design holds more than %1 values")
                       .arg(kMaxValues));
    }

    void value(int depth) {
        countValue();
        switch (peek()) {
        case '{':
            return object(depth + 1);
        case '[':
            return array(depth + 1);
        case '"': {
            const qint64 length = string();
            const qint64 limit = limitOf(kStringLimits, kMaxPlainText);
            if (length > limit)
                refuse(QCoreApplication::translate("kelvane::JsonBudget",
                                                   "a string of %1 bytes; at most %2 fit here")
                           .arg(length)
                           .arg(limit));
            return;
        }
        default:
            return literal();
        }
    }

    void object(int depth) {
        if (depth > kMaxDepth)
            refuse(QCoreApplication::translate("kelvane::JsonBudget", "nested deeper than %1")
                       .arg(kMaxDepth));
        ++p_; // {
        space();
        if (peek() == '}') {
            ++p_;
            return;
        }
        for (qint64 keys = 1;; ++keys) {
            if (keys > kMaxObjectKeys)
                refuse(QCoreApplication::translate("kelvane::JsonBudget",
                                                   "an object of more than %1 keys")
                           .arg(kMaxObjectKeys));
            if (peek() != '"')
                notJson();
            const char* key = p_ + 1;
            const qint64 keyLength = string();
            if (keyLength > kMaxKey)
                refuse(QCoreApplication::translate("kelvane::JsonBudget", "a key of %1 bytes")
                           .arg(keyLength));
            space();
            if (peek() != ':')
                notJson();
            ++p_;
            space();
            path_.push_back({key, qsizetype(keyLength), -1});
            value(depth);
            path_.pop_back();
            space();
            if (peek() == ',') {
                ++p_;
                space();
                continue;
            }
            if (peek() != '}')
                notJson();
            ++p_;
            return;
        }
    }

    void array(int depth) {
        if (depth > kMaxDepth)
            refuse(QCoreApplication::translate("kelvane::JsonBudget", "nested deeper than %1")
                       .arg(kMaxDepth));
        const qint64 limit = limitOf(kArrayLimits, kMaxOtherArray);
        const bool textPieces = keyIs("paragraphs") || keyIs("runs");
        ++p_; // [
        space();
        if (peek() == ']') {
            ++p_;
            return;
        }
        for (qint64 i = 0;; ++i) {
            if (i >= limit)
                refuse(QCoreApplication::translate("kelvane::JsonBudget",
                                                   "an array of more than %1 entries")
                           .arg(limit));
            if (textPieces && ++textPieces_ > kMaxTextPieces)
                refuse(QCoreApplication::translate(
                           "kelvane::JsonBudget", "the texts hold more than %1 paragraphs and runs")
                           .arg(kMaxTextPieces));
            path_.push_back({nullptr, 0, i});
            value(depth);
            path_.pop_back();
            space();
            if (peek() == ',') {
                ++p_;
                space();
                continue;
            }
            if (peek() != ']')
                notJson();
            ++p_;
            return;
        }
    }

    // Skips a string; its length in bytes between the quotes.
    qint64 string() {
        const char* start = ++p_;
        for (;;) {
            const char* q = static_cast<const char*>(std::memchr(p_, '"', std::size_t(end_ - p_)));
            if (!q)
                notJson();
            // The quote ends the string unless an odd run of backslashes escapes it.
            qsizetype slashes = 0;
            while (q - slashes > start && q[-slashes - 1] == '\\')
                ++slashes;
            p_ = q + 1;
            if (slashes % 2 == 0)
                return q - start;
        }
    }

    void literal() {
        const char* start = p_;
        while (p_ < end_ && !std::strchr(",]} \t\r\n", *p_))
            ++p_;
        if (p_ == start)
            notJson();
        if (p_ - start > kMaxLiteral)
            refuse(QCoreApplication::translate("kelvane::JsonBudget", "a value of %1 characters")
                       .arg(p_ - start));
    }

    const QByteArray& bytes_;
    const char* p_;
    const char* end_;
    std::vector<Step> path_;
    qint64 values_ = 0;
    qint64 textPieces_ = 0;
};

} // namespace

QString checkJsonDesignBudget(const QByteArray& bytes) {
    try {
        BudgetScanner(bytes).run();
    } catch (const Stop& stop) {
        return stop.message;
    }
    return {};
}

} // namespace kelvane
