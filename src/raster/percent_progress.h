#pragma once
// The progress text of a long raster effect: prefix, whole percentage, "%". The text is
// handed to the status bar only when the whole percentage changes; the user sees the same
// sequence of texts as with a rewrite per pixel, at a hundredth of the cost.
#include <QString>
#include <cstdint>
#include <functional>

namespace kelvane {

using StatusSink = std::function<void(const QString&)>;

class PercentProgress {
public:
    PercentProgress(StatusSink sink, QString prefix, std::int64_t total)
        : sink_(std::move(sink)), prefix_(std::move(prefix)), total_(total) {}

    // done units of total are finished.
    void at(std::int64_t done) {
        if (!sink_ || total_ <= 0)
            return;
        const std::int64_t percent = done * 100 / total_;
        if (percent == shown_)
            return;
        shown_ = percent;
        sink_(prefix_ + QString::number(percent) + QLatin1Char('%'));
    }

private:
    StatusSink sink_;
    QString prefix_;
    std::int64_t total_;
    std::int64_t shown_ = -1;
};

} // namespace kelvane
