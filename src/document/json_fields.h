#pragma once
// One description of a JSON layout that both writes and reads it. A layout is a function
// that calls the field methods below in order (a key and a reference to the value);
// JsonFieldWriter builds the objects from the values, JsonFieldReader fills the values
// from the objects and refuses, with the key's dotted path, a missing key, a value of
// the wrong type or out of its range, and a key the layout does not know. Writing and
// reading the same layout cannot drift apart.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace kelvane {

// A named value of an enumerated field: {value, "name"}.
using JsonChoice = std::pair<int, const char*>;

struct IntRange {
    std::int64_t min = INT32_MIN, max = INT32_MAX;
};

class JsonFields {
public:
    virtual ~JsonFields() = default;
    virtual bool reading() const = 0;

    virtual void number(const char* key, double& v) = 0; // any finite number
    virtual void integer(const char* key, std::int64_t& v, IntRange range) = 0;
    virtual void flag(const char* key, bool& v) = 0;
    virtual void text(const char* key, QString& v) = 0;
    // A value written as one of the names.
    virtual void choice(const char* key, int& v, const std::vector<JsonChoice>& names) = 0;
    // A nested object; body describes its fields.
    virtual void object(const char* key, const std::function<void()>& body) = 0;
    // An array of objects. When reading, count becomes the array's length (which must lie
    // in range) before element(i) runs for each of them; when writing, count is given.
    virtual void array(const char* key, int& count, IntRange range,
                       const std::function<void(int)>& element) = 0;
    // An optional key: present() says whether it is in the object (reading) or is to be
    // written (writing: the caller decides with has).
    virtual bool optional(const char* key, bool has) = 0;
    // Reading: throws the error for the key at the current path.
    [[noreturn]] virtual void refuse(const char* key, const QString& why) = 0;

    // Typed helpers over integer().
    template <typename T> void whole(const char* key, T& v, IntRange range = {}) {
        std::int64_t w = std::int64_t(v);
        integer(key, w, range);
        v = T(w);
    }
};

// Builds a JSON object from the values.
class JsonFieldWriter : public JsonFields {
public:
    bool reading() const override { return false; }
    void number(const char* key, double& v) override;
    void integer(const char* key, std::int64_t& v, IntRange range) override;
    void flag(const char* key, bool& v) override;
    void text(const char* key, QString& v) override;
    void choice(const char* key, int& v, const std::vector<JsonChoice>& names) override;
    void object(const char* key, const std::function<void()>& body) override;
    void array(const char* key, int& count, IntRange range,
               const std::function<void(int)>& element) override;
    bool optional(const char* key, bool has) override;
    [[noreturn]] void refuse(const char* key, const QString& why) override;

    QJsonObject result() const { return stack_.front(); }

private:
    void put(const char* key, const QJsonValue& v) { stack_.back().insert(QLatin1String(key), v); }
    std::vector<QJsonObject> stack_{QJsonObject()};
    QStringList path_;
};

// Fills the values from a JSON object. Errors are thrown as JsonFieldError.
class JsonFieldReader : public JsonFields {
public:
    explicit JsonFieldReader(const QJsonObject& root);
    bool reading() const override { return true; }
    void number(const char* key, double& v) override;
    void integer(const char* key, std::int64_t& v, IntRange range) override;
    void flag(const char* key, bool& v) override;
    void text(const char* key, QString& v) override;
    void choice(const char* key, int& v, const std::vector<JsonChoice>& names) override;
    void object(const char* key, const std::function<void()>& body) override;
    void array(const char* key, int& count, IntRange range,
               const std::function<void(int)>& element) override;
    bool optional(const char* key, bool has) override;
    [[noreturn]] void refuse(const char* key, const QString& why) override;

    // After the layout ran: refuses a key of the root object that nothing read.
    void finish();

private:
    struct Level {
        QJsonObject object;
        QString path;
        std::set<QString> used;
    };
    QJsonValue take(const char* key);
    QString pathOf(const char* key) const;
    void checkAllUsed(const Level& level) const;
    std::vector<Level> stack_;
};

// What the reader throws: message is "<path>: <why>".
struct JsonFieldError {
    QString message;
};

} // namespace kelvane
