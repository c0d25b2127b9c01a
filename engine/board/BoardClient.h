#pragma once
// Runs board calls off the frame loop and hands their results back on it. Remote calls go to one
// worker thread, in order; Pump (called once a frame) applies what has finished, in the order it
// finished. A local board is answered at the next Pump on the frame loop itself, so a simulator run
// gets its answers on the same frames every time. Results still pending when the client goes are
// dropped, never applied.
#include "engine/board/BoardConnection.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace hf {

class BoardClient {
public:
    explicit BoardClient(std::unique_ptr<BoardConnection> connection);
    ~BoardClient();
    BoardClient(const BoardClient&) = delete;
    BoardClient& operator=(const BoardClient&) = delete;

    template <typename T>
    void Run(std::function<BoardResult<T>(BoardConnection&)> call, std::function<void(const BoardResult<T>&)> done) {
        Enqueue([call = std::move(call), done = std::move(done)](BoardConnection& c) -> std::function<void()> {
            auto result = std::make_shared<BoardResult<T>>(call(c));
            return [done, result] { done(*result); };
        });
    }

    void Pump();
    // Calls queued or running; for tests and for waiting out a run's end.
    bool Busy() const;
    bool IsLocal() const { return connection_->IsLocal(); }

private:
    using Job = std::function<std::function<void()>(BoardConnection&)>;
    void Enqueue(Job job);
    void Work();

    std::unique_ptr<BoardConnection> connection_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::deque<std::function<void()>> finished_;
    int running_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace hf
