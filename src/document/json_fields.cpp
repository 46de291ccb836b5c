/*
 * Describes a JSON layout once and runs it in either direction. JsonFieldWriter keeps a stack of
 * objects under construction: each field call inserts into the top one, and object() and array()
 * push a fresh object, run the caller's body, then pop it into its parent. JsonFieldReader keeps a
 * stack of levels instead, each holding an object, its dotted path and the keys read from it so
 * far. When a nested object or array element ends, any key the layout never read is refused, and
 * finish() does the same for the root. Every refusal throws JsonFieldError with a message of the
 * form "path: why".
 */
#include "document/json_fields.h"

#include <QCoreApplication>
#include <QJsonValue>
#include <cmath>

namespace kelvane {

// ---------------------------------------------------------------------------------
// Writing

void JsonFieldWriter::number(const char* key, double& v) {
    // refuse() throws, so a non-finite value never reaches put().
    if (!std::isfinite(v)) // JSON has no infinities or NaN; the caller checks beforehand
        refuse(key, QCoreApplication::translate("kelvane::JsonFields", "is not a finite number"));
    put(key, v);
}

// The range is not checked when writing; the value is stored as a JSON double.
void JsonFieldWriter::integer(const char* key, std::int64_t& v, IntRange) {
    put(key, double(v)); // exact: every value is within 2^53
}

void JsonFieldWriter::flag(const char* key, bool& v) {
    put(key, v);
}

void JsonFieldWriter::text(const char* key, QString& v) {
    put(key, v);
}

// A linear search that stops at the first pair whose value matches; a value without a name throws
// with its number.
void JsonFieldWriter::choice(const char* key, int& v, const std::vector<JsonChoice>& names) {
    for (const auto& [value, name] : names)
        if (value == v) {
            put(key, QLatin1String(name));
            return;
        }
    refuse(key,
           QCoreApplication::translate("kelvane::JsonFields", "has the value %1, which has no name")
               .arg(v));
}

// Pushing a fresh object makes every put() inside body land in it; path_ lets a refusal inside
// body name the nesting. The finished object is then inserted into its parent under key.
void JsonFieldWriter::object(const char* key, const std::function<void()>& body) {
    path_.append(QLatin1String(key));
    stack_.emplace_back();
    body();
    QJsonObject done = stack_.back();
    stack_.pop_back();
    path_.removeLast();
    put(key, done);
}

void JsonFieldWriter::array(const char* key, int& count, IntRange,
                            const std::function<void(int)>& element) {
    // count comes from the caller; each element gets its own object on the stack, which element(i)
    // fills.
    QJsonArray a;
    for (int i = 0; i < count; ++i) {
        // The path entry looks like "segments[2]", so a refusal inside reads
        // "shape.segments[2].x".
        path_.append(QStringLiteral("%1[%2]").arg(QLatin1String(key)).arg(i));
        stack_.emplace_back();
        element(i);
        a.append(stack_.back());
        stack_.pop_back();
        path_.removeLast();
    }
    put(key, a);
}

// The writer just passes through the caller's decision; the caller writes the key's fields only
// when this returns true.
bool JsonFieldWriter::optional(const char*, bool has) {
    return has;
}

// The current nesting plus key, joined with dots, e.g. "shape.segments[2].x".
void JsonFieldWriter::refuse(const char* key, const QString& why) {
    QStringList p = path_;
    p.append(QLatin1String(key));
    throw JsonFieldError{QCoreApplication::translate("kelvane::JsonFields", "%1: %2")
                             .arg(p.join(QLatin1Char('.')), why)};
}

// ---------------------------------------------------------------------------------
// Reading

namespace {

// Gives the found type for messages; the default case covers an undefined value.
QString typeName(const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::Null:
        return QCoreApplication::translate("kelvane::JsonFields", "null");
    case QJsonValue::Bool:
        return QCoreApplication::translate("kelvane::JsonFields", "true or false");
    case QJsonValue::Double:
        return QCoreApplication::translate("kelvane::JsonFields", "a number");
    case QJsonValue::String:
        return QCoreApplication::translate("kelvane::JsonFields", "a string");
    case QJsonValue::Array:
        return QCoreApplication::translate("kelvane::JsonFields", "an array");
    case QJsonValue::Object:
        return QCoreApplication::translate("kelvane::JsonFields", "an object");
    default:
        return QCoreApplication::translate("kelvane::JsonFields", "nothing");
    }
}

} // namespace

// The root level has an empty path, so its keys appear bare in messages.
JsonFieldReader::JsonFieldReader(const QJsonObject& root) {
    stack_.push_back({root, QString(), {}});
}

QString JsonFieldReader::pathOf(const char* key) const {
    const QString& base = stack_.back().path;
    // Base "shape.segments[2]" with key "x" gives "shape.segments[2].x"; at the root it gives "x".
    return base.isEmpty() ? QLatin1String(key) : base + QLatin1Char('.') + QLatin1String(key);
}

void JsonFieldReader::refuse(const char* key, const QString& why) {
    throw JsonFieldError{
        QCoreApplication::translate("kelvane::JsonFields", "%1: %2").arg(pathOf(key), why)};
}

// Marks the key as read before returning it; a missing key throws instead.
QJsonValue JsonFieldReader::take(const char* key) {
    Level& level = stack_.back();
    const QString k = QLatin1String(key);
    if (!level.object.contains(k))
        refuse(key, QCoreApplication::translate("kelvane::JsonFields", "missing"));
    level.used.insert(k);
    return level.object.value(k);
}

// Any key of this level that take() never marked is refused as unknown.
void JsonFieldReader::checkAllUsed(const Level& level) const {
    for (auto it = level.object.begin(); it != level.object.end(); ++it)
        if (!level.used.count(it.key()))
            throw JsonFieldError{
                QCoreApplication::translate("kelvane::JsonFields", "%1: unknown key")
                    .arg(level.path.isEmpty() ? it.key()
                                              : level.path + QLatin1Char('.') + it.key())};
}

void JsonFieldReader::finish() {
    // Only the root is left to check here; nested levels were already checked as their object() or
    // array() calls ended.
    checkAllUsed(stack_.front());
}

void JsonFieldReader::number(const char* key, double& v) {
    const QJsonValue j = take(key);
    if (!j.isDouble())
        refuse(key,
               QCoreApplication::translate("kelvane::JsonFields", "expected a number, found %1")
                   .arg(typeName(j)));
    v = j.toDouble();
}

void JsonFieldReader::integer(const char* key, std::int64_t& v, IntRange range) {
    const QJsonValue j = take(key);
    if (!j.isDouble())
        refuse(key, QCoreApplication::translate("kelvane::JsonFields",
                                                "expected a whole number, found %1")
                        .arg(typeName(j)));
    const double d = j.toDouble();
    // A fraction is refused: 2.5 has floor 2, so it fails this test.
    if (d != std::floor(d))
        refuse(key, QCoreApplication::translate("kelvane::JsonFields",
                                                "expected a whole number, found %1")
                        .arg(d));
    // The default range is INT32_MIN to INT32_MAX, so 3000000000 is refused; the 'g', 17 format
    // prints the number without rounding.
    if (d < double(range.min) || d > double(range.max))
        refuse(key,
               QCoreApplication::translate("kelvane::JsonFields", "%1 is out of range (%2 to %3)")
                   .arg(d, 0, 'g', 17)
                   .arg(range.min)
                   .arg(range.max));
    // The value is whole and lies within range, so the conversion is exact.
    v = std::int64_t(d);
}

void JsonFieldReader::flag(const char* key, bool& v) {
    const QJsonValue j = take(key);
    if (!j.isBool())
        refuse(key, QCoreApplication::translate("kelvane::JsonFields",
                                                "expected true or false, found %1")
                        .arg(typeName(j)));
    v = j.toBool();
}

void JsonFieldReader::text(const char* key, QString& v) {
    const QJsonValue j = take(key);
    if (!j.isString())
        refuse(key,
               QCoreApplication::translate("kelvane::JsonFields", "expected a string, found %1")
                   .arg(typeName(j)));
    v = j.toString();
}

void JsonFieldReader::choice(const char* key, int& v, const std::vector<JsonChoice>& names) {
    const QJsonValue j = take(key);
    // Every name is listed for the message, whatever the found value was.
    QStringList allowed;
    for (const auto& [value, name] : names)
        allowed.append(QLatin1String(name));
    // A non-string value, or a string matching no name (compared exactly), falls through to the
    // same refusal.
    if (j.isString())
        for (const auto& [value, name] : names)
            if (j.toString() == QLatin1String(name)) {
                v = value;
                return;
            }
    refuse(key, QCoreApplication::translate("kelvane::JsonFields", "expected one of %1")
                    .arg(allowed.join(QStringLiteral(", "))));
}

void JsonFieldReader::object(const char* key, const std::function<void()>& body) {
    const QJsonValue j = take(key);
    if (!j.isObject())
        refuse(key,
               QCoreApplication::translate("kelvane::JsonFields", "expected an object, found %1")
                   .arg(typeName(j)));
    // The nested object becomes the top level, so body's field calls read from it and build paths
    // under key.
    stack_.push_back({j.toObject(), pathOf(key), {}});
    body();
    // Keys of the nested object that body did not read are refused before the level is popped.
    checkAllUsed(stack_.back());
    stack_.pop_back();
}

void JsonFieldReader::array(const char* key, int& count, IntRange range,
                            const std::function<void(int)>& element) {
    const QJsonValue j = take(key);
    if (!j.isArray())
        refuse(key,
               QCoreApplication::translate("kelvane::JsonFields", "expected an array, found %1")
                   .arg(typeName(j)));
    const QJsonArray a = j.toArray();
    // The length is checked before any element runs. For range {3,3}, two entries give "holds 2
    // entries; expected 3"; for {0,10}, twelve entries give "expected 0 to 10".
    if (a.size() < range.min || a.size() > range.max)
        refuse(key,
               QCoreApplication::translate("kelvane::JsonFields", "holds %1 entries; expected %2")
                   .arg(a.size())
                   .arg(range.min == range.max
                            ? QString::number(range.min)
                            : QCoreApplication::translate("kelvane::JsonFields", "%1 to %2")
                                  .arg(range.min)
                                  .arg(range.max)));
    // count is set before the first element(i), so the caller can size its storage from it.
    count = int(a.size());
    const QString base = pathOf(key);
    for (int i = 0; i < count; ++i) {
        const QString at = QStringLiteral("%1[%2]").arg(base).arg(i);
        // Each entry must itself be an object; the message names it by index, e.g. "segments[4]".
        if (!a[i].isObject())
            throw JsonFieldError{QCoreApplication::translate("kelvane::JsonFields",
                                                             "%1: expected an object, found %2")
                                     .arg(at, typeName(a[i]))};
        stack_.push_back({a[i].toObject(), at, {}});
        element(i);
        checkAllUsed(stack_.back());
        stack_.pop_back();
    }
}

// has is ignored; presence alone decides. The key is not marked as read, so the caller must still
// read it with a field method, or checkAllUsed refuses it.
bool JsonFieldReader::optional(const char* key, bool) {
    return stack_.back().object.contains(QLatin1String(key));
}

} // namespace kelvane
