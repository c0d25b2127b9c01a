#pragma once
// The state behind the engine's process-wide front doors (the clock, the input held, the scene's
// look, the listener) belongs to one application run: a run starts from the defaults and leaves
// nothing behind, so nothing has to be reset by hand. Outside any run (a tool, a test without one)
// the process keeps one copy of its own.
#include "engine/core/Time.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace hf {

class RunState {
public:
    // The newest live one is current until it ends.
    RunState();
    ~RunState();
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    static RunState& Current() { return current_ ? *current_ : Outside(); }

    // This run's T, made from its defaults on first use.
    template <typename T>
    T& Get() {
        const std::size_t index = IndexOf<T>();
        if (index >= slots_.size()) slots_.resize(index + 1);
        if (!slots_[index]) slots_[index] = std::make_unique<Slot<T>>();
        return static_cast<Slot<T>&>(*slots_[index]).value;
    }

private:
    struct Unlisted {};
    explicit RunState(Unlisted) : previous_(nullptr) {}  // the process's own, never current
    struct AnySlot {
        virtual ~AnySlot() = default;
    };
    template <typename T>
    struct Slot final : AnySlot {
        T value{};
    };
    static RunState& Outside();
    static std::size_t NextIndex();
    template <typename T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }
    static inline RunState* current_ = nullptr;
    friend class Runtime;  // steps the clock
    RunState* previous_;
    Time clock_;  // Time::Current() while this run is current; outside any run, Time's own
    std::vector<std::unique_ptr<AnySlot>> slots_;  // by kind
};

}  // namespace hf
