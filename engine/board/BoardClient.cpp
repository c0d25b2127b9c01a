/*
 * Queues board calls as jobs and turns each into a closure holding its result, which Pump runs on
 * its caller's thread. With a remote connection the worker carries work from jobs_ to finished_;
 * with a local one there is no thread and Pump does both steps. One mutex guards both queues,
 * running_ and stopping_.
 */
#include "engine/board/BoardClient.h"

namespace hf {

BoardClient::BoardClient(std::unique_ptr<BoardConnection> connection) : connection_(std::move(connection)) {
    if (!connection_->IsLocal()) worker_ = std::thread([this] { Work(); });
}

BoardClient::~BoardClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    // Queued jobs are gone by now, but a call already running has to return before the join does.
    if (worker_.joinable()) worker_.join();
}

void BoardClient::Enqueue(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void BoardClient::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // Counted under the same lock that removes the job, so Busy sees no gap between queued
            // and running.
            ++running_;
        }
        auto apply = job(*connection_);
        std::lock_guard lock(mutex_);
        --running_;
        finished_.push_back(std::move(apply));
    }
}

void BoardClient::Pump() {
    const bool local = connection_->IsLocal();
    // Most frames have nothing to hand over; a list made anyway would cost a heap allocation.
    {
        std::lock_guard lock(mutex_);
        if (local ? jobs_.empty() : finished_.empty()) return;
    }
    std::deque<std::function<void()>> ready;
    if (local) {
        std::deque<Job> jobs;
        {
            std::lock_guard lock(mutex_);
            jobs.swap(jobs_);
        }
        // Calls queued by these results wait for the next frame, as a remote answer would.
        for (auto& job : jobs) ready.push_back(job(*connection_));
    } else {
        std::lock_guard lock(mutex_);
        ready.swap(finished_);
    }
    // Runs unlocked, since a callback may call Run again and that takes the same mutex.
    for (auto& apply : ready) apply();
}

bool BoardClient::Busy() const {
    std::lock_guard lock(mutex_);
    return !jobs_.empty() || !finished_.empty() || running_ > 0;
}

}  // namespace hf
