/*
 * Runs potrace over a TraceBitmap and copies its path list into TracedOutlines, one per potrace
 * path, in list order. The param and state are held by unique_ptrs that call potrace's own free
 * functions.
 */
#include "bilevel/potrace_outlines.h"

#include <potracelib.h>

#include <algorithm>
#include <memory>
#include <type_traits>

namespace kelvane {

namespace {

// The bitmap's words are handed to potrace as they are, so the word types must match.
static_assert(std::is_same_v<TraceBitmap::Word, potrace_word>);

struct ParamDeleter {
    void operator()(potrace_param_t* p) const { potrace_param_free(p); }
};
struct StateDeleter {
    void operator()(potrace_state_t* s) const { potrace_state_free(s); }
};

TracedPoint pointOf(const potrace_dpoint_t& p) {
    return {p.x, p.y};
}

TracedOutline outlineOf(const potrace_curve_t& c) {
    TracedOutline out;
    // A negative count reserves nothing, and the loop below then adds nothing.
    out.reserve(std::size_t(std::max(c.n, 0)));
    for (int i = 0; i < c.n; ++i)
        out.push_back({c.tag[i] == POTRACE_CORNER, pointOf(c.c[i][0]), pointOf(c.c[i][1]),
                       pointOf(c.c[i][2])});
    return out;
}

} // namespace

bool potraceOutlines(const TraceBitmap& bitmap, int speckPixels,
                     std::vector<TracedOutline>& outlines) {
    std::unique_ptr<potrace_param_t, ParamDeleter> param(potrace_param_default());
    if (!param)
        return false;
    param->turdsize = speckPixels;
    // potrace reads the words and never writes them.
    potrace_bitmap_t bm{bitmap.width, bitmap.height, bitmap.wordsPerRow,
                        const_cast<potrace_word*>(bitmap.words.data())};
    std::unique_ptr<potrace_state_t, StateDeleter> state(potrace_trace(param.get(), &bm));
    // On failure, outlines keep whatever they held; they are cleared only after a trace succeeds.
    if (!state || state->status != POTRACE_STATUS_OK)
        return false;
    outlines.clear();
    for (const potrace_path_t* p = state->plist; p; p = p->next)
        outlines.push_back(outlineOf(p->curve));
    return true;
}

} // namespace kelvane
