#pragma once
// Weak references that read empty once their target is destroyed, or once a pooled target is
// handed out again (each appearance is a new generation).
#include <cstdint>
#include <memory>
#include <type_traits>

namespace hf {

struct LifeSlot {
    bool alive = true;
    std::uint32_t generation = 0;
};

class Object {
public:
    Object() : slot_(std::make_shared<LifeSlot>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { slot_->alive = false; }

    // Ends every handle taken so far; used when a pool hands the object out again.
    void NewAppearance() { ++slot_->generation; }
    std::uint32_t Generation() const { return slot_->generation; }
    const std::shared_ptr<LifeSlot>& Slot() const { return slot_; }

private:
    std::shared_ptr<LifeSlot> slot_;
};

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { Reset(target); }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : slot_(other.slot_), generation_(other.generation_), target_(other.target_) {}

    void Reset(T* target = nullptr) {
        if (!target) {
            slot_.reset();
            target_ = nullptr;
            return;
        }
        const Object& o = *target;
        slot_ = o.Slot();
        generation_ = slot_->generation;
        target_ = target;
    }

    T* Get() const { return slot_ && slot_->alive && slot_->generation == generation_ ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

private:
    template <typename U>
    friend class Handle;
    std::shared_ptr<LifeSlot> slot_;
    std::uint32_t generation_ = 0;
    T* target_ = nullptr;
};

}  // namespace hf
