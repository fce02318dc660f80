// The rows of a picture decoded on a worker thread, handed to the engine's
// thread a band at a time through a short queue: the worker waits while
// kQueuedBands wait to be taken, so the decoded rows in memory stay a few
// bands, whatever the picture's size.
#pragma once

#include "engine/decoded_pixels.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

class BandQueue {
public:
    static constexpr std::size_t kQueuedBands = 2;

    // The worker's side: hands over the band of rows starting at row y,
    // waiting for room; false once the queue is cancelled.
    bool Put(DecodedPixels&& band, int y);
    // The worker's side: no more bands; ok false when the decode failed.
    void Finish(bool ok);

    // The engine's side: the next band and its first row; with wait, waits
    // for one unless the decode has finished. False when none is ready.
    bool Take(DecodedPixels& band, int& y, bool wait);
    // Every band has been taken and the decode has ended; ok tells how.
    bool Ended(bool& ok);
    // The worker stops at its next band and the bands waiting go.
    void Cancel();

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::pair<DecodedPixels, int>> bands_;
    bool finished_ = false;
    bool ok_ = false;
    bool cancelled_ = false;
};

// A queue shared with its worker, cancelled when the engine lets it go (so
// that the worker, which the texture's future waits for, never waits for a
// taker that is gone).
class BandQueueHandle {
public:
    BandQueueHandle() = default;
    explicit BandQueueHandle(std::shared_ptr<BandQueue> queue) : queue_(std::move(queue)) {}
    ~BandQueueHandle() { Reset(); }
    BandQueueHandle(BandQueueHandle&& other) noexcept : queue_(std::move(other.queue_)) {}
    BandQueueHandle& operator=(BandQueueHandle&& other) noexcept {
        if (this != &other) {
            Reset();
            queue_ = std::move(other.queue_);
        }
        return *this;
    }
    BandQueueHandle(const BandQueueHandle&) = delete;
    BandQueueHandle& operator=(const BandQueueHandle&) = delete;

    explicit operator bool() const { return queue_ != nullptr; }
    BandQueue* operator->() const { return queue_.get(); }
    void Reset() {
        if (queue_) {
            queue_->Cancel();
            queue_.reset();
        }
    }

private:
    std::shared_ptr<BandQueue> queue_;
};
