#pragma once
// Redraw scheduling: every design change calls showr(); two timers let a burst of edits
// end in one drawing. Timer1 (600 ms) starts disabled, Timer2 (250 ms) enabled.
//
//   request ──► waiting-1 (600 ms) ──► waiting-2 (250 ms) ──► draw, idle
//                   ▲   request: no restart     │ request: back to waiting-1
//                   └───────────────────────────┘
//
// The timers are reached through an interface so that tests can drive a clock of their
// own; the window gives QTimer-backed ones.
#include <functional>

namespace kelvane {

class SwitchableTimer {
public:
    virtual ~SwitchableTimer() = default;
    // Enabling a running timer leaves its interval untouched; only disabled -> enabled
    // starts a new interval.
    virtual void setEnabled(bool on) = 0;
    virtual bool isEnabled() const = 0;
};

class RedrawScheduler {
public:
    static constexpr int kTimer1Interval = 600;
    static constexpr int kTimer2Interval = 250;

    RedrawScheduler(SwitchableTimer& timer1, SwitchableTimer& timer2, std::function<void()> draw)
        : timer1_(timer1), timer2_(timer2), draw_(std::move(draw)) {}

    void showr() {
        timer1_.setEnabled(true);
        timer2_.setEnabled(false);
    }
    void Timer1Timer() {
        timer1_.setEnabled(false);
        timer2_.setEnabled(true);
    }
    // draw() decides itself whether the preview is wanted (PreviewWindowOn).
    void Timer2Timer() {
        timer2_.setEnabled(false);
        if (draw_)
            draw_();
    }

private:
    SwitchableTimer& timer1_;
    SwitchableTimer& timer2_;
    std::function<void()> draw_;
};

} // namespace kelvane
