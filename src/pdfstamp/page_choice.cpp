/*
 * Turns the user's page text into a list of page numbers in ascending order, each checked against
 * the PDF's page count. "all" expands to every page. Otherwise the text is split at commas, and
 * each part is either a single number or a first-last range. Every fault throws KelvaneError with
 * a translated message that names the bad part.
 */
#include "pdfstamp/page_choice.h"

#include "platform/errors.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <numeric>

namespace kelvane {

namespace {

// Reads one number, ignoring spaces around it. It rejects text that toInt cannot read and numbers
// outside 1..pageCount, so "7" throws for a PDF of 5 pages.
int pageNumber(const QString& text, int pageCount) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok)
        throw KelvaneError(
            QCoreApplication::translate("kelvane::PageChoice", "'%1' is not a page number")
                .arg(text.trimmed()));
    if (n < 1 || n > pageCount)
        throw KelvaneError(QCoreApplication::translate("kelvane::PageChoice",
                                                       "There is no page %1: the PDF has %2 pages")
                               .arg(n)
                               .arg(pageCount));
    return n;
}

} // namespace

std::vector<int> parsePageChoice(const QString& text, int pageCount) {
    const QString t = text.trimmed();
    std::vector<int> pages;
    if (t.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0) {
        // Clamping to 0 keeps a negative pageCount from reaching resize; such a count gives an
        // empty list.
        pages.resize(std::max(pageCount, 0));
        std::iota(pages.begin(), pages.end(), 1);
        return pages;
    }
    if (t.isEmpty())
        throw KelvaneError(QCoreApplication::translate(
            "kelvane::PageChoice", "Name the pages to stamp, e.g. 1,3-5 or all"));
    for (const QString& part : t.split(QLatin1Char(','))) {
        // The first dash splits a range, so "3-5" adds 3, 4 and 5. In "3-5-7" the second half
        // "5-7" fails toInt. In "-3" the empty first half fails the same way.
        const qsizetype dash = part.indexOf(QLatin1Char('-'));
        if (dash < 0) {
            pages.push_back(pageNumber(part, pageCount));
            continue;
        }
        const int first = pageNumber(part.left(dash), pageCount);
        const int last = pageNumber(part.mid(dash + 1), pageCount);
        if (last < first)
            throw KelvaneError(
                QCoreApplication::translate("kelvane::PageChoice", "The range %1 runs backwards")
                    .arg(part.trimmed()));
        for (int p = first; p <= last; ++p)
            pages.push_back(p);
    }
    // Sorting and then unique drops the repeats that overlapping parts give, so "3,1-3" yields 1,
    // 2, 3.
    std::sort(pages.begin(), pages.end());
    pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    return pages;
}

} // namespace kelvane
