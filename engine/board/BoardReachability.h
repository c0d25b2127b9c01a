#pragma once
// Watches whether a remote board answers: a probe every `interval` on a thread of its own, the
// answer handed to OperatingSystem::SetReachable on the frame loop by Poll. A board that does not
// answer is the game's "no internet".
#include "engine/board/BoardConnection.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace hf {

class BoardReachability {
public:
    BoardReachability(std::unique_ptr<BoardConnection> probe, std::chrono::milliseconds interval);
    ~BoardReachability();
    BoardReachability(const BoardReachability&) = delete;
    BoardReachability& operator=(const BoardReachability&) = delete;

    // Applies the latest probe, if any came in since the last call.
    void Poll();

private:
    std::unique_ptr<BoardConnection> probe_;
    std::chrono::milliseconds interval_;
    std::atomic<int> latest_{-1};  // -1 none yet, else 0 or 1
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace hf
