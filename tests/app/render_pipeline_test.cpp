/*
 * Drives the redraw scheduler on a clock the test moves by hand, and checks the preview drawing.
 * TimerRig wires two fake timers and a drawing callback into a RedrawScheduler. runUntil advances
 * time and fires whichever timers fall due, earliest first, and requestAt asks for a redraw at a
 * chosen moment. The preview tests load the startup design, draw it into a canvas and inspect the
 * pixels and the RenderState. They also check that the document's segment count comes back
 * unchanged after a drawing, even one that throws.
 */
#include "app/design_loading.h"
#include "app/redraw_timers.h"
#include "app/render_pipeline.h"
#include "test_helpers.h"

#include <map>

namespace kelvane {
namespace {

// A clock the test moves by hand, and timers that fire on it.
class FakeClock {
public:
    // The clock's units are those of the scheduler's intervals; the test names read them as
    // milliseconds.
    int now = 0;
};

class FakeTimer : public SwitchableTimer {
public:
    FakeTimer(FakeClock& clock, int interval) : clock_(clock), interval_(interval) {}
    // The due time is set only when the timer goes from off to on. Enabling a timer that is
    // already running keeps its old due time and does not restart it.
    void setEnabled(bool on) override {
        if (on && !enabled_)
            due_ = clock_.now + interval_;
        enabled_ = on;
    }
    bool isEnabled() const override { return enabled_; }
    int due() const { return due_; }

private:
    FakeClock& clock_;
    int interval_;
    bool enabled_ = false;
    int due_ = 0;
};

struct TimerRig {
    FakeClock clock;
    FakeTimer t1{clock, RedrawScheduler::kTimer1Interval};
    FakeTimer t2{clock, RedrawScheduler::kTimer2Interval};
    std::vector<int> drawings;
    bool previewOn = true;
    // Drawings are recorded as the clock time at which they happen, and only while previewOn is
    // set.
    RedrawScheduler scheduler{t1, t2, [this] {
                                  if (previewOn)
                                      drawings.push_back(clock.now);
                              }};
    // Members are built in declaration order, so this runs after the scheduler exists. t1 starts
    // off whatever the scheduler's constructor did with it.
    TimerRig() { t1.setEnabled(false); }
    // Moves the clock to t, firing the timers that fall due on the way, in time order.
    void runUntil(int t) {
        for (;;) {
            // Starting at t + 1 lets a timer that falls due exactly at t still fire. The strict <
            // sends a tie to t1, because t1 is checked first.
            int next = t + 1;
            FakeTimer* which = nullptr;
            for (FakeTimer* tm : {&t1, &t2})
                if (tm->isEnabled() && tm->due() < next) {
                    next = tm->due();
                    which = tm;
                }
            if (!which)
                break;
            clock.now = next;
            if (which == &t1)
                scheduler.Timer1Timer();
            else
                scheduler.Timer2Timer();
        }
        // The clock ends at t even if no timer fired on the way.
        clock.now = t;
    }
    void requestAt(int t) {
        runUntil(t);
        scheduler.showr();
    }
};

TEST(RedrawTimers, BurstOfRequestsDrawsOnce850msAfterTheFirst) {
    TimerRig rig;
    rig.scheduler.Timer2Timer(); // the start-up phase ends
    rig.drawings.clear();
    // All five requests land in the first phase. Only the first one at 1000 starts the wait, so
    // there is a single drawing at 1000 + 850 = 1850.
    for (int t : {1000, 1100, 1200, 1300, 1400})
        rig.requestAt(t);
    rig.runUntil(5000);
    EXPECT_EQ(rig.drawings, std::vector<int>{1850});
}

TEST(RedrawTimers, RequestInSecondPhasePostponesDrawing) {
    TimerRig rig;
    rig.scheduler.Timer2Timer();
    rig.drawings.clear();
    rig.requestAt(0);
    // A request inside the second phase restarts the whole wait, so the drawing moves to 700 + 850
    // = 1550.
    rig.requestAt(700); // during the 250 ms phase
    rig.runUntil(5000);
    EXPECT_EQ(rig.drawings, std::vector<int>{1550});
}

TEST(RedrawTimers, NothingDrawnWhileThePreviewIsHidden) {
    TimerRig rig;
    rig.previewOn = false;
    rig.requestAt(0);
    rig.runUntil(5000);
    EXPECT_TRUE(rig.drawings.empty());
}

TEST(Preview, StartupDesignFillsBackgroundNearWhite) {
    SealDocument doc;
    loadStartupDesign(doc);
    Canvas c(200, 200);
    c.fill(rgb(255, 0, 0));
    RenderState st;
    // The red fill must be wholly covered by the design's background. The target size and centre
    // follow the canvas: 200 and 200 / 2 = 100.
    EXPECT_TRUE(preview(doc, st, c, PreviewOptions{false, true}));
    EXPECT_EQ(c.pixel(0, 0), kWhite); // 253 grey is white on a 5-6-5 raster
    EXPECT_EQ(st.TargetSize, 200);
    EXPECT_EQ(st.TargetCentreX, 100);
}

TEST(Preview, SkipsHiddenPreviewAndUndefinedShape) {
    SealDocument doc;
    loadStartupDesign(doc);
    Canvas c(50, 50);
    c.fill(rgb(255, 0, 0));
    RenderState st;
    EXPECT_FALSE(preview(doc, st, c, PreviewOptions{false, false}));
    // The canvas holds 5-6-5 colours, so the untouched red is compared in quantised form.
    EXPECT_EQ(c.pixel(0, 0), quantise565(rgb(255, 0, 0)));
    doc.ShapeSet = false;
    EXPECT_FALSE(ShapeIsDefined(doc));
    // With ShapeSet cleared, preview refuses even with both options on and leaves SealCreated
    // unset.
    EXPECT_FALSE(preview(doc, st, c, PreviewOptions{true, true}));
    EXPECT_FALSE(st.SealCreated);
}

TEST(Preview, ShapeIsDefinedRules) {
    SealDocument doc;
    loadStartupDesign(doc);
    doc.ShapeKind = kShapePolyline;
    EXPECT_FALSE(ShapeIsDefined(doc));
    doc.ContourSegmentCount = 1;
    doc.PolylineDrawing = true;
    // A polyline with one segment is still undefined while it is being drawn, and becomes defined
    // once PolylineDrawing is cleared.
    EXPECT_FALSE(ShapeIsDefined(doc));
    doc.PolylineDrawing = false;
    EXPECT_TRUE(ShapeIsDefined(doc));
}

TEST(Preview, PolygonWithoutSegmentsLeavesOnlyBackground) {
    SealDocument doc;
    loadStartupDesign(doc);
    doc.ShapeKind = kShapePolygon;
    Canvas c(60, 60);
    RenderState st;
    EXPECT_TRUE(preview(doc, st, c, PreviewOptions{true, true}));
    // A polygon with no segments still counts as drawn, but every one of the 60 × 60 = 3600 pixels
    // is background white.
    EXPECT_EQ(test::countPixels(c, kWhite), 60 * 60);
}

TEST(Preview, TrailingSegmentCountRestoredAfterDrawing) {
    SealDocument doc;
    loadStartupDesign(doc);
    doc.ShapeKind = kShapePolyline;
    doc.ContourSegmentCount = 3;
    doc.ContourSegments[1] = {0, -10, 10, 10};
    doc.ContourSegments[2] = {10, 10, -10, 10};
    doc.ContourSegments[3] = {-10, 10, 0, -10};
    doc.PolylineTrailingSegment = true;
    Canvas c(100, 100);
    RenderState st;
    preview(doc, st, c, PreviewOptions{true, true});
    // The trailing segment may change the count while drawing, but the count must be back to 3
    // afterwards.
    EXPECT_EQ(doc.ContourSegmentCount, 3);
}

TEST(Preview, SegmentCountRestoredWhenAStepThrows) {
    SealDocument doc;
    loadStartupDesign(doc);
    doc.ShapeKind = kShapePolyline;
    doc.ContourSegmentCount = 3;
    doc.PolylineTrailingSegment = true;
    RenderState st;
    // The sink throws on any non-empty status text, so the first progress report aborts the
    // drawing partway through.
    st.statusText = [](const QString& s) {
        if (!s.isEmpty())
            throw std::runtime_error("status bar failed");
    };
    Canvas c(300, 300);
    // A full-resolution drawing reports progress; the failing status sink makes a step
    // throw midway.
    doc.ContourSegments[1] = {0, -10, 10, 10};
    doc.ContourSegments[2] = {10, 10, -10, 10};
    doc.ContourSegments[3] = {-10, 10, 0, -10};
    // The exception is swallowed, so the check below shows whether the count was restored while
    // the stack unwound.
    try {
        preview(doc, st, c, PreviewOptions{true, true});
    } catch (const std::exception&) {
    }
    EXPECT_EQ(doc.ContourSegmentCount, 3);
}

} // namespace
} // namespace kelvane
