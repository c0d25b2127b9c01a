#pragma once
// Timed routines as C++20 coroutines. A routine is owned by the component that started it and is
// resumed once per frame by the RoutineRunner while its wait condition holds it back.
#include "engine/core/Event.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace hf {

using RoutineId = std::uint64_t;

class CancellationSource;

// Cheap to copy; an empty token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancelled() const { return flag_ && *flag_; }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<bool> flag) : flag_(std::move(flag)) {}
    std::shared_ptr<bool> flag_;
};

class CancellationSource {
public:
    CancellationSource() : flag_(std::make_shared<bool>(false)) {}
    CancellationToken Token() const { return CancellationToken(flag_); }
    void Cancel() { *flag_ = true; }
    bool IsCancelled() const { return *flag_; }

private:
    std::shared_ptr<bool> flag_;
};

class Routine {
public:
    enum class Wait { None, NextFrame, GameTime, RealTime, Predicate, Flag, Child };

    struct promise_type {
        Wait wait = Wait::None;
        std::int64_t frame = 0;
        double until = 0.0;
        std::function<bool()> predicate;
        const bool* flag = nullptr;
        std::coroutine_handle<promise_type> child;
        bool failed = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // A failing routine ends; nothing crosses into the frame loop.
        void unhandled_exception();
        ~promise_type() {
            if (child) child.destroy();
        }
        bool Ready() const;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    Handle Release() { return std::exchange(h_, {}); }
    bool Valid() const { return static_cast<bool>(h_); }

    // Awaiting a routine runs it as a child: the parent continues once the child has finished.
    bool await_ready() const noexcept { return !h_; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

    // Runs one step if its wait is over; true once the routine has finished.
    static bool Advance(Handle h);

private:
    Handle h_;
};

namespace detail {
struct SetWait {
    Routine::Wait wait;
    double until = 0.0;
    std::function<bool()> predicate;
    const bool* flag = nullptr;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

detail::SetWait NextFrame();
detail::SetWait WaitSeconds(float seconds);   // game time: stops while paused
detail::SetWait WaitRealtime(float seconds);  // real time: runs in a paused game
detail::SetWait WaitUntil(std::function<bool()> condition);
detail::SetWait WaitWhile(std::function<bool()> condition);

// Suspends until the event is raised (a button click, a finished load).
template <typename... Args>
struct WaitForEvent {
    explicit WaitForEvent(Event<Args...>& e) : event(e) {}
    Event<Args...>& event;
    bool raised = false;
    Subscription sub;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        sub = event.Subscribe([this](Args...) { raised = true; });
        auto& p = h.promise();
        p.wait = Routine::Wait::Flag;
        p.flag = &raised;
    }
    void await_resume() { sub.Reset(); }
};

// Resumes routines each frame; components own their routines through it.
class RoutineRunner {
public:
    RoutineRunner();
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    static RoutineRunner* Current();

    RoutineId Start(const void* owner, Routine routine, CancellationToken token);
    void Stop(RoutineId id);
    void StopOwner(const void* owner);
    void Tick();
    std::size_t Count() const;
    void Clear();

private:
    struct Entry {
        Routine::Handle h;
        const void* owner;
        RoutineId id;
        CancellationToken token;
        bool dead = false;
    };
    void Kill(Entry& e);
    std::vector<Entry> entries_;
    RoutineId nextId_ = 0;
    RoutineId running_ = 0;
    bool dirty_ = false;
    RoutineRunner* previous_ = nullptr;
};

}  // namespace hf
