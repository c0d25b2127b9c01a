#include "engine/tween/TweenSequence.h"

#include <algorithm>
#include <cassert>
#include <numeric>

namespace hf {
namespace detail {

void SequenceState::Add(Entry entry) {
    if (entry.tween) entry.tween->held = true;
    if (!finished) {
        length = std::max(length, entry.end);
        entries.push_back(std::move(entry));
        return;
    }
    if (entry.tween) entry.tween->Finish(completed);
    else if (completed && entry.callback) entry.callback();
}

bool SequenceState::Advance(float dt) {
    if (finished) return true;
    if (Orphaned()) {
        Finish(false);
        return true;
    }
    time += dt;
    bool pending = false;
    // By index, and re-checking `finished` after every call out: callbacks may add entries
    // (growing the list) or kill the sequence (emptying it).
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].done) continue;
        if (entries[i].start > time + kTimeTolerance) {
            pending = true;
            break;
        }
        if (const std::shared_ptr<TweenState> tween = entries[i].tween) {
            const bool over = tween->Seek(std::max(0.0, time - entries[i].start));
            if (finished) return true;
            if (over) entries[i].done = true;
            else pending = true;
        } else {
            entries[i].done = true;
            if (const std::function<void()> callback = std::move(entries[i].callback)) {
                callback();
                if (finished) return true;
            }
        }
    }
    if (pending || time < length - kTimeTolerance) return false;
    Complete();
    return true;
}

void SequenceState::Finish(bool complete) {
    if (finished) return;
    finished = true;
    completed = complete && !Orphaned();
    if (!completed) {
        for (const Entry& e : entries)
            if (!e.done && e.tween) e.tween->Finish(false);
        entries.clear();
        options.onComplete = nullptr;
        return;
    }
    // In the order the entries would have ended, so the last word on a value is the same as in
    // a full run, and each member reads its start value after the ones before it have finished.
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) { return entries[a].end < entries[b].end; });
    for (std::size_t i : order) {
        // Anything added meanwhile goes through Add's over-already path, so `entries` stays put.
        Entry& e = entries[i];
        if (e.done) continue;
        e.done = true;
        if (e.tween) e.tween->Finish(true);
        else if (const std::function<void()> callback = std::move(e.callback)) callback();
    }
    Complete();
}

void SequenceState::FinishOn(const GameObject& target, bool complete) {
    if (owned && options.owner.Get() == &target) {
        Finish(complete);
        return;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::shared_ptr<TweenState> tween = entries[i].tween;
        if (!entries[i].done && tween && tween->target.Get() == &target) tween->Finish(complete);
    }
}

void SequenceState::Complete() {
    finished = true;
    completed = true;
    // Callbacks may hold handles to this sequence; dropping them breaks the loop.
    entries.clear();
    if (auto done = std::move(options.onComplete)) {
        options.onComplete = nullptr;
        done();
    }
}

}  // namespace detail

TweenSequence& TweenSequence::Append(Tween tween) { return Place(std::move(tween), state_->length); }

TweenSequence& TweenSequence::Join(Tween tween) { return Place(std::move(tween), state_->lastStart); }

TweenSequence& TweenSequence::Place(Tween tween, double start) {
    const std::shared_ptr<detail::TweenState>& member = tween.state_;
    assert(member && !member->held && member->age == 0.0 && "a tween joins one sequence, before it has run");
    state_->lastStart = start;
    detail::SequenceState::Entry entry;
    entry.start = start;
    entry.end = start + member->options.delay + member->duration;
    entry.tween = member;
    state_->Add(std::move(entry));
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    state_->lastStart = state_->length;
    state_->length += std::max(0.f, seconds);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    detail::SequenceState::Entry entry;
    entry.start = entry.end = state_->lastStart = state_->length;
    entry.callback = std::move(callback);
    state_->Add(std::move(entry));
    return *this;
}

bool TweenSequence::IsActive() const { return state_ && !state_->Over(); }

void TweenSequence::Kill(bool complete) {
    if (state_) state_->Finish(complete);
}

}  // namespace hf
