/*
 * Finds a text through Poppler: findTextHits opens the file, searches each page asked for and
 * turns each box from points into millimetres; findTextPlaces first rejects a blank text, runs
 * that search and keeps the first, last or every hit; parseTextOccurrence reads the option word.
 * Failures are thrown as the project's error types with translated messages.
 */
#include "pdfstamp/text_search.h"

#include "pdfstamp/page_geometry.h"

#include <poppler-qt6.h>

#include <QCoreApplication>
#include <memory>

namespace kelvane {

namespace {

std::unique_ptr<Poppler::Document> openForText(const QString& path) {
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(path);
    // A locked document is refused like one that cannot be loaded, since its text cannot be read.
    if (!doc || doc->isLocked())
        throw FileError(
            QCoreApplication::translate("kelvane::TextSearch", "Cannot read the text of %1")
                .arg(path));
    return doc;
}

// Poppler lays the text out as the page is displayed: the crop box's corner as seen at
// the origin, y down, in points, after the page's own /Rotate (the rotation asked for
// here only adds to it). That is the stamper's view, in other units.
QRectF pointsToMm(const QRectF& points) {
    // Each coordinate is divided by kPointsPerMm, so origin and axis direction stay as Poppler
    // gives them.
    return {points.left() / kPointsPerMm, points.top() / kPointsPerMm,
            points.width() / kPointsPerMm, points.height() / kPointsPerMm};
}

std::vector<int> pagesToSearch(const TextSearch& search, int pageCount) {
    // An explicit list is used as given, in its order; a page listed twice is searched twice and
    // its hits repeat.
    if (!search.pages.empty())
        return search.pages;
    std::vector<int> all;
    for (int n = 1; n <= pageCount; ++n)
        all.push_back(n);
    return all;
}

} // namespace

std::vector<TextHit> findTextHits(const TextSearch& search) {
    const std::unique_ptr<Poppler::Document> doc = openForText(search.pdf);
    std::vector<TextHit> hits;
    for (int n : pagesToSearch(search, doc->numPages())) {
        // Poppler numbers pages from 0; a page it does not return is skipped without error.
        const std::unique_ptr<Poppler::Page> page = doc->page(n - 1);
        if (!page)
            continue;
        for (const QRectF& r : page->search(search.text))
            hits.push_back({n, pointsToMm(r)});
    }
    return hits;
}

std::vector<TextHit> findTextPlaces(const TextSearch& search) {
    // Whitespace-only text counts as empty, though the search itself uses the text untrimmed.
    if (search.text.trimmed().isEmpty())
        throw KelvaneError(QCoreApplication::translate("kelvane::TextSearch",
                                                       "Name the text to place the seal at"));
    std::vector<TextHit> hits = findTextHits(search);
    if (hits.empty())
        throw TextNotFoundError(
            QCoreApplication::translate("kelvane::TextSearch", "%1: the text \"%2\" is not found")
                .arg(search.pdf, search.text));
    switch (search.occurrence) {
    case TextOccurrence::First:
        return {hits.front()};
    case TextOccurrence::Last:
        return {hits.back()};
    case TextOccurrence::All:
        // All leaves the switch and returns every hit in page order.
        break;
    }
    return hits;
}

TextOccurrence parseTextOccurrence(const QString& text) {
    // Case and surrounding spaces are ignored, so " Last " gives Last; the error message quotes
    // the text as written.
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("first"))
        return TextOccurrence::First;
    if (t == QLatin1String("last"))
        return TextOccurrence::Last;
    if (t == QLatin1String("all"))
        return TextOccurrence::All;
    throw KelvaneError(QCoreApplication::translate("kelvane::TextSearch",
                                                   "--occurrence: '%1' is not first, last or all")
                           .arg(text));
}

} // namespace kelvane
