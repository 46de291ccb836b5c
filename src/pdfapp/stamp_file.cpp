/*
 * Plans where the seal lands on each page of one PDF and hands that plan to stampPdf.
 * planPageSeals chooses one of three placements: slices across the page edge, the places of a
 * searched text, or one fixed place on the chosen pages, page 1 unless pages are named. A Jitter
 * seeded from --seed and the file's number then turns and shifts each seal, so a given seed
 * repeats the same jitter for the same file number.
 */
#include "pdfapp/stamp_file.h"

#include "pdfapp/stamp_place.h"
#include "pdfstamp/page_choice.h"
#include "platform/errors.h"

#include <QCoreApplication>
#include <random>

namespace kelvane {

namespace {

constexpr double kMmPerCm = 10.0;
// A hand never sets a stamp twice at the same spot: the jitter shifts it this far at most.
constexpr double kJitterShiftMm = 0.5;

// Each page's seal turned within +-deg and shifted within +-kJitterShiftMm; the seed and
// the file's number make it repeat.
class Jitter {
public:
    Jitter(const StampArgs& a, int fileNumber) : deg_(a.jitterDeg) {
        // The file number joins the seed so that files stamped with one --seed still get different
        // jitter from each other.
        std::seed_seq seeds{a.seed.value_or(std::random_device{}()), std::uint32_t(fileNumber)};
        gen_.seed(seeds);
    }

    void apply(SealPlacement& place) {
        // With no jitter the generator is never drawn from, so the place stays exactly as planned.
        if (deg_ <= 0)
            return;
        std::uniform_real_distribution<double> turn(-deg_, deg_);
        std::uniform_real_distribution<double> shift(-kJitterShiftMm, kJitterShiftMm);
        place.angleDeg += turn(gen_);
        // The shift is drawn in mm and added in cm: a draw of 0.5 mm moves the seal 0.05 cm.
        place.xCm += shift(gen_) / kMmPerCm;
        place.yCm += shift(gen_) / kMmPerCm;
    }

private:
    double deg_;
    std::mt19937 gen_;
};

std::vector<PageSeal> atTextSeals(const StampArgs& a, const StampFileJob& job,
                                  const std::vector<int>& pages) {
    const AtTextArgs& t = *a.atText;
    std::vector<PageSeal> seals;
    for (const TextHit& hit : findTextPlaces({job.input, t.text, pages, t.occurrence})) {
        const QPointF centreMm = hit.boxMm.center() + t.offsetMm;
        seals.push_back(
            {hit.page, {centreMm.x() / kMmPerCm, centreMm.y() / kMmPerCm, a.rotate}, std::nullopt});
    }
    return seals;
}

std::vector<PageSeal> acrossPageSeals(const StampArgs& a, const PdfFacts& facts,
                                      const SealArtwork& seal, Jitter& jitter) {
    AcrossRequest r;
    r.pageGeometry = facts.pages;
    r.edge = a.across->edge;
    r.inkMm = sealInkBoxMm(seal);
    // Only the coordinate of --at that runs along the edge is used: y for a left or right edge, x
    // for a top or bottom one; without --at, alongCm keeps its default.
    const bool sideEdge = r.edge == PageEdge::Right || r.edge == PageEdge::Left;
    if (a.at)
        r.alongCm = sideEdge ? a.at->y() : a.at->x();
    const std::vector<int> pages = parsePageChoice(a.across->pages, int(facts.pages.size()));
    std::vector<PageSeal> seals;
    // The slices of one seal must join, so the jitter moves each group's seal as a whole.
    for (const std::vector<int>& group : acrossGroups(pages, a.across->slicesMax)) {
        // The group's jitter is drawn around a zero place, so moved holds only the offsets; the
        // angle, --rotate plus the turn, goes into the request.
        SealPlacement moved{0, 0, a.rotate};
        jitter.apply(moved);
        r.pages = group;
        // Each group is one seal, so its slice count is exactly the group's page count.
        r.slicesMax = int(group.size());
        r.angleDeg = moved.angleDeg;
        std::vector<PageSeal> slices = acrossSeals(r);
        for (PageSeal& s : slices) {
            s.place.xCm += moved.xCm;
            s.place.yCm += moved.yCm;
            seals.push_back(s);
        }
    }
    return seals;
}

} // namespace

std::vector<PageSeal> planPageSeals(const StampArgs& a, const StampFileJob& job,
                                    const PdfFacts& facts, const SealArtwork& seal) {
    const int pageCount = int(facts.pages.size());
    Jitter jitter(a, job.fileNumber);
    // Across placements return early because their jitter is applied per group inside; applying it
    // again below would move each slice apart.
    if (a.across)
        return acrossPageSeals(a, facts, seal, jitter);
    std::vector<PageSeal> seals;
    if (a.atText) {
        // The text is looked for on every page unless the pages are named.
        seals = atTextSeals(a, job,
                            a.pages ? parsePageChoice(*a.pages, pageCount) : std::vector<int>{});
    } else {
        const std::vector<int> pages =
            parsePageChoice(a.pages.value_or(QStringLiteral("1")), pageCount);
        const QPointF place = a.at.value_or(job.defaultPlaceCm);
        checkPlaceOnPages(facts, pages, place);
        for (int n : pages)
            seals.push_back({n, {place.x(), place.y(), a.rotate}, std::nullopt});
    }
    for (PageSeal& s : seals)
        jitter.apply(s.place);
    return seals;
}

StampResult stampFile(const StampArgs& a, const StampFileJob& job, const SealArtwork& seal) {
    const PdfFacts facts = readPdfFacts(job.input);
    StampJob stamp;
    stamp.input = job.input;
    stamp.output = job.output;
    stamp.seals = planPageSeals(a, job, facts, seal);
    // --force confirms stamping over a signature, while overwriting is confirmed by the job
    // itself.
    stamp.signatureConfirmed = a.force;
    stamp.overwriteConfirmed = job.overwriteConfirmed;
    return stampPdf(stamp, seal);
}

} // namespace kelvane
