/*
 * A single-producer, single-consumer hand-off guarded by one mutex. The worker waiting for room
 * and the engine waiting for a band share one condition variable, so every state change notifies
 * all waiters.
 */
#include "engine/band_queue.h"

bool BandQueue::Put(DecodedPixels&& band, int y) {
    std::unique_lock lock(mutex_);
    // Blocks while kQueuedBands (2) bands are queued; Cancel also wakes the worker.
    changed_.wait(lock, [this] { return cancelled_ || bands_.size() < kQueuedBands; });
    if (cancelled_) {
        return false;
    }
    bands_.emplace_back(std::move(band), y);
    changed_.notify_all();
    return true;
}

void BandQueue::Finish(bool ok) {
    const std::lock_guard lock(mutex_);
    finished_ = true;
    ok_ = ok;
    changed_.notify_all();
}

bool BandQueue::Take(DecodedPixels& band, int& y, bool wait) {
    std::unique_lock lock(mutex_);
    if (wait) {
        // Without wait, this returns at once when no band is queued.
        changed_.wait(lock, [this] { return !bands_.empty() || finished_; });
    }
    if (bands_.empty()) {
        return false;
    }
    band = std::move(bands_.front().first);
    y = bands_.front().second;
    bands_.pop_front();
    // Wakes a worker that is waiting in Put for room.
    changed_.notify_all();
    return true;
}

bool BandQueue::Ended(bool& ok) {
    const std::lock_guard lock(mutex_);
    ok = ok_;
    return finished_ && bands_.empty();
}

void BandQueue::Cancel() {
    std::deque<std::pair<DecodedPixels, int>> dropped;
    {
        const std::lock_guard lock(mutex_);
        cancelled_ = true;
        // The swap moves the bands out under the lock. They are destroyed when dropped goes out of
        // scope, after the lock is released.
        dropped.swap(bands_);
        changed_.notify_all();
    }
}
