/*
 * Hands out output names that are unique regardless of case, keyed by a hash that every process
 * computes alike. claim records wishes in a first pass; give and giveDistinct then hand names out
 * in row order, while nextSuffix_ keeps each wished name's next suffix across calls.
 */
#include "cli/batch_names.h"

namespace kelvane {

namespace {

constexpr int kFirstSuffix = 2;

} // namespace

quint64 BatchNames::keyOf(const QString& name) {
    // qHash is seeded per process; worker processes and a second reading must agree.
    const QByteArray utf8 = name.toCaseFolded().toUtf8();
    quint64 h = 14695981039346656037ULL; // FNV-1a
    for (const char c : utf8)
        h = (h ^ quint8(c)) * 1099511628211ULL;
    return h;
}

void BatchNames::claim(const QString& name) {
    if (name.isEmpty())
        return;
    names_.insert(keyOf(name), State::Claimed); // a second wish changes nothing
}

QString BatchNames::giveDistinct(const QString& wish) {
    return names_.contains(keyOf(wish)) ? give(wish) : wish;
}

void BatchNames::reserve(const QString& name) {
    names_.insert(keyOf(name), State::Given);
}

QString BatchNames::give(const QString& wish) {
    const quint64 key = keyOf(wish);
    auto it = names_.find(key);
    if (it == names_.end() || it.value() == State::Claimed) {
        names_.insert(key, State::Given);
        return wish;
    }
    auto next = nextSuffix_.find(key);
    if (next == nextSuffix_.end())
        next = nextSuffix_.insert(key, kFirstSuffix);
    // Example: after "same" is given, repeats try "same-2", "same-3" and so on, skipping any key
    // already claimed or given; returning skips the loop's ++, hence the explicit increment.
    for (int& suffix = next.value();; ++suffix) {
        const QString candidate = QStringLiteral("%1-%2").arg(wish).arg(suffix);
        const quint64 k = keyOf(candidate);
        if (!names_.contains(k)) {
            names_.insert(k, State::Given);
            ++suffix;
            return candidate;
        }
    }
}

} // namespace kelvane
