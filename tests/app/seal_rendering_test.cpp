#include "app/design_loading.h"
#include "app/seal_rendering.h"
#include "golden_designs.h"
#include "test_helpers.h"

#include <thread>

namespace kelvane {
namespace {

QImage rendered(const char* design) {
    SealDocument doc;
    loadStartupDesign(doc);
    loadDesignFile(doc, test::testDataDir() + QStringLiteral("/designs/%1.kvf").arg(design));
    return renderSeal(doc, SealRenderRequest{kMinRasterSize, {}, {}, {}}).image();
}

// A thread draws all its seals with one drawing state, as a batch does its rows: a seal
// must come out as it does from a state that never drew anything (a thread of its own),
// whatever was drawn before it, in any order.
TEST(RenderSeal, ASealIsTheSameWhateverWasDrawnBeforeIt) {
    std::vector<QImage> alone;
    for (const test::GoldenDesign& d : test::goldenDesigns())
        std::thread([&] { alone.push_back(rendered(d.name)); }).join();
    const auto& designs = test::goldenDesigns();
    for (int round = 0; round < 2; ++round)
        for (std::size_t k = 0; k < designs.size(); ++k) {
            const std::size_t i = round == 0 ? k : designs.size() - 1 - k;
            EXPECT_EQ(rendered(designs[i].name), alone[i])
                << designs[i].name << ", round " << round;
        }
}

} // namespace
} // namespace kelvane
