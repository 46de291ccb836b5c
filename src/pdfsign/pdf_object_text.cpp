/*
 * Turns qpdf object handles into PDF source text for a revision. Objects that RevisionNumbers
 * reports as made get the next free number on first reference and are queued in pending_ for the
 * caller to write later; other indirect objects keep their own numbers. objectText writes a value,
 * or a reference when indirect. objectBody writes what goes between obj and endobj, a stream's raw
 * data included.
 */
#include "pdfsign/pdf_object_text.h"

namespace kelvane {

namespace {

// Dictionaries and arrays nest this deep at most in what is written: the page, the catalog
// and the signature's own objects are shallow; deeper is a loop.
constexpr int kMaxNesting = 100;

QByteArray nameText(const std::string& key) {
    return QByteArray::fromStdString(QPDFObjectHandle::newName(key).unparse());
}

QByteArray valueText(QPDFObjectHandle h, RevisionNumbers& numbers, int depth);

QByteArray dictionaryEntries(QPDFObjectHandle dict, RevisionNumbers& numbers, int depth,
                             const char* skip = nullptr) {
    QByteArray text;
    for (const std::string& key : dict.getKeys()) {
        if (skip && key == skip)
            continue;
        text += nameText(key) + ' ' + valueText(dict.getKey(key), numbers, depth + 1) + ' ';
    }
    return text;
}

QByteArray directText(QPDFObjectHandle h, RevisionNumbers& numbers, int depth) {
    // Indirect objects end in a reference, so only direct nesting deepens depth; past 100 levels
    // it throws instead of recursing.
    if (depth > kMaxNesting)
        throw std::runtime_error("PDF objects nest too deep");
    if (h.isArray()) {
        QByteArray text = "[";
        for (int i = 0; i < h.getArrayNItems(); ++i)
            text += (i ? " " : "") + valueText(h.getArrayItem(i), numbers, depth + 1);
        return text + ']';
    }
    if (h.isDictionary())
        return "<< " + dictionaryEntries(h, numbers, depth) + ">>";
    return QByteArray::fromStdString(h.unparse());
}

QByteArray valueText(QPDFObjectHandle h, RevisionNumbers& numbers, int depth) {
    if (h.isIndirect())
        return QByteArray::number(numbers.numberOf(h)) + ' ' +
               QByteArray::number(numbers.isMade(h) ? 0 : h.getGeneration()) + " R";
    return directText(h, numbers, depth);
}

} // namespace

int RevisionNumbers::numberOf(QPDFObjectHandle h) {
    if (!isMade(h))
        return h.getObjectID();
    // try_emplace keeps the first number, so a second reference to the same made object reuses it
    // and is not queued again.
    auto [it, added] = made_.try_emplace(h.getObjGen(), next_);
    if (added) {
        ++next_;
        pending_.push_back(h);
    }
    return it->second;
}

QByteArray objectText(QPDFObjectHandle h, RevisionNumbers& numbers) {
    return valueText(h, numbers, 0);
}

QByteArray objectBody(QPDFObjectHandle h, RevisionNumbers& numbers) {
    if (!h.isStream())
        return directText(h, numbers, 0);
    const std::shared_ptr<Buffer> data = h.getRawStreamData();
    // The old /Length is skipped and rewritten from the raw data's size, placed after the other
    // entries.
    QByteArray text = "<< " + dictionaryEntries(h.getDict(), numbers, 0, "/Length") + "/Length " +
                      QByteArray::number(qulonglong(data->getSize())) + " >>\nstream\n";
    text.append(reinterpret_cast<const char*>(data->getBuffer()), qsizetype(data->getSize()));
    return text + "\nendstream";
}

} // namespace kelvane
