/*
 * Steps coroutines that sleep on a wait condition. Awaiting one of the wait helpers stores the
 * condition in the coroutine's promise, and the runner's Tick later has Advance test it and resume
 * the coroutine once it holds. Awaiting another Routine links it into the parent's promise, so
 * Advance works from the innermost child outwards. Stops during a tick only mark entries dead, and
 * Tick erases them after its loop.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace hf {
namespace {
RoutineRunner* g_current = nullptr;
}

void Routine::promise_type::unhandled_exception() {
    failed = true;
    try {
        // Rethrown so that the handlers below can tell the exception's type.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine ended by an exception");
    }
}

bool Routine::promise_type::Ready() const {
    switch (wait) {
        case Wait::None: return true;
        // A wait set in frame 10 holds for the rest of that frame and ends at 11.
        case Wait::NextFrame: return Time::Current().frameCount > frame;
        case Wait::GameTime: return Time::Current().time >= until;
        case Wait::RealTime: return Time::Current().realtimeSinceStartup >= until;
        case Wait::Predicate: return predicate();
        case Wait::Flag: return *flag;
        case Wait::Child: return false;
    }
    return true;
}

// The child runs at once up to its first suspension. If it finishes there, returning false lets
// the parent carry on without suspending.
bool Routine::await_suspend(Handle parent) {
    Handle child = Release();
    child.resume();
    if (child.done()) {
        child.destroy();
        return false;
    }
    auto& p = parent.promise();
    p.wait = Wait::Child;
    // The parent's promise now owns the child's frame, so destroying the parent frees the whole
    // chain.
    p.child = child;
    return true;
}

bool Routine::Advance(Handle h) {
    auto& p = h.promise();
    if (h.done()) return true;
    if (p.wait == Wait::Child) {
        if (!Advance(p.child)) return false;
        p.child.destroy();
        // Cleared because the promise's destructor would otherwise destroy the child a second
        // time.
        p.child = {};
    } else if (!p.Ready()) {
        return false;
    }
    // Reset before resuming, since the coroutine may set its next wait during resume.
    p.wait = Wait::None;
    p.predicate = nullptr;
    p.flag = nullptr;
    h.resume();
    return h.done();
}

namespace detail {
void SetWait::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = wait;
    p.frame = Time::Current().frameCount;
    p.until = until;
    p.predicate = std::move(predicate);
    p.flag = flag;
}
}  // namespace detail

detail::SetWait NextFrame() { return {Routine::Wait::NextFrame, 0.0, nullptr, nullptr}; }
// The deadline is fixed when the helper is called: 0.5 seconds asked for at time 12 ends at the
// first check at 12.5 or later.
detail::SetWait WaitSeconds(float seconds) { return {Routine::Wait::GameTime, Time::Current().time + seconds, nullptr, nullptr}; }
detail::SetWait WaitRealtime(float seconds) { return {Routine::Wait::RealTime, Time::Current().realtimeSinceStartup + seconds, nullptr, nullptr}; }
detail::SetWait WaitUntil(std::function<bool()> condition) {
    return {Routine::Wait::Predicate, 0.0, std::move(condition), nullptr};
}
detail::SetWait WaitWhile(std::function<bool()> condition) {
    return {Routine::Wait::Predicate, 0.0, [c = std::move(condition)] { return !c(); }, nullptr};
}

RoutineRunner::RoutineRunner() : previous_(g_current) { g_current = this; }
RoutineRunner::~RoutineRunner() {
    Clear();
    if (g_current == this) g_current = previous_;
}
RoutineRunner* RoutineRunner::Current() { return g_current; }

// Runs the routine to its first suspension before returning. Ids start at 1, so 0 means an empty
// routine; one that finishes at once still gets an id but no entry.
RoutineId RoutineRunner::Start(const void* owner, Routine routine, CancellationToken token) {
    if (!routine.Valid()) return 0;
    Routine::Handle h = routine.Release();
    const RoutineId id = ++nextId_;
    const RoutineId outer = running_;
    running_ = id;
    h.resume();
    // Starts can nest: when routine 3 starts 4, the id goes back to 3, so Kill still knows 3 is on
    // the stack.
    running_ = outer;
    if (h.done()) {
        h.destroy();
        return id;
    }
    entries_.push_back({h, owner, id, std::move(token)});
    return id;
}

void RoutineRunner::Kill(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    dirty_ = true;
    // A routine that stops itself is still on the stack: its frame goes at the next safe point.
    if (e.id != running_) {
        e.h.destroy();
        e.h = {};
    }
}

void RoutineRunner::Stop(RoutineId id) {
    for (auto& e : entries_)
        if (e.id == id) Kill(e);
}

void RoutineRunner::StopOwner(const void* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) Kill(e);
}

void RoutineRunner::Tick() {
    // Index loop: routines started during the tick are appended and wait for their own condition.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].dead) continue;
        if (entries_[i].token.IsCancelled()) {
            Kill(entries_[i]);
            continue;
        }
        const RoutineId id = entries_[i].id;
        running_ = id;
        const bool finished = Routine::Advance(entries_[i].h);
        running_ = 0;
        // The vector may have grown during the step: find the entry again by index.
        Entry& e = entries_[i];
        if (finished && !e.dead) {
            e.dead = true;
            dirty_ = true;
        }
        // Frees both a routine that finished and one that stopped itself during the step, whose
        // frame Kill left alone.
        if (e.dead && e.h) {
            e.h.destroy();
            e.h = {};
        }
    }
    if (dirty_) {
        std::erase_if(entries_, [](const Entry& e) { return e.dead; });
        dirty_ = false;
    }
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

void RoutineRunner::Clear() {
    for (auto& e : entries_)
        if (e.h) e.h.destroy();
    entries_.clear();
}

}  // namespace hf
