/*
 * Runs the probe on a thread of its own and keeps only the newest answer in an atomic, which Poll
 * takes and passes on from its caller's thread.
 */
#include "engine/board/BoardReachability.h"

#include "engine/services/OperatingSystem.h"

namespace hf {

BoardReachability::BoardReachability(std::unique_ptr<BoardConnection> probe, std::chrono::milliseconds interval)
    : probe_(std::move(probe)), interval_(interval) {
    thread_ = std::thread([this] {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            // The lock is dropped while probing, so the destructor can set the flag at once,
            // though its join still waits for the probe.
            lock.unlock();
            latest_ = probe_->Probe() ? 1 : 0;
            lock.lock();
            wake_.wait_for(lock, interval_, [this] { return stopping_; });
        }
    });
}

BoardReachability::~BoardReachability() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void BoardReachability::Poll() {
    const int latest = latest_.exchange(-1);
    if (latest >= 0) OperatingSystem::SetReachable(latest == 1);
}

}  // namespace hf
