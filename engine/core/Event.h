#pragma once
// Multicast events with RAII subscriptions. Subscribers run in subscription order; subscribing or
// unsubscribing while the event is being raised is safe (late subscribers wait for the next raise).
#include "engine/core/TraceArg.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace hf {

class Subscription;

namespace detail {
class EventBase {
public:
    virtual ~EventBase() = default;
    virtual void Unsubscribe(std::uint64_t id) = 0;
};
// Outlives the event only through subscriptions, so a Subscription of a destroyed instance event
// becomes a no-op instead of a dangling call.
struct EventAnchor {
    EventBase* event = nullptr;
};
}  // namespace detail

class Subscription {
public:
    Subscription() = default;
    Subscription(std::shared_ptr<detail::EventAnchor> anchor, std::uint64_t id) : anchor_(std::move(anchor)), id_(id) {}
    Subscription(Subscription&& other) noexcept : anchor_(std::move(other.anchor_)), id_(other.id_) { other.id_ = 0; }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            anchor_ = std::move(other.anchor_);
            id_ = other.id_;
            other.id_ = 0;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (anchor_ && anchor_->event && id_) anchor_->event->Unsubscribe(id_);
        anchor_.reset();
        id_ = 0;
    }
    bool Active() const { return anchor_ && anchor_->event && id_; }

private:
    std::shared_ptr<detail::EventAnchor> anchor_;
    std::uint64_t id_ = 0;
};

// Global hook for the simulator's `trace`: called for every raise of a named event.
struct EventTrace {
    using Sink = std::function<void(const char* name, const std::vector<TraceValue>& args)>;
    static inline Sink sink;
};

template <typename... Args>
class Event final : public detail::EventBase {
public:
    using Handler = std::function<void(Args...)>;

    Event() : anchor_(std::make_shared<detail::EventAnchor>()) { anchor_->event = this; }
    explicit Event(const char* qualifiedName) : Event() { name_ = qualifiedName; }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() override { anchor_->event = nullptr; }

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const std::uint64_t id = ++nextId_;
        handlers_.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return Subscription(anchor_, id);
    }

    void Raise(Args... args) {
        if (name_ && EventTrace::sink) EventTrace::sink(name_, {ToTraceValue(args)...});
        if (handlers_.empty()) return;
        ++raising_;
        struct Guard {
            Event* e;
            ~Guard() {
                if (--e->raising_ == 0 && e->dirty_) e->Compact();
            }
        } guard{this};  // a throwing handler must not leave the event marked as raising
        // Index loop: handlers added during the raise are appended and skipped by the size snapshot.
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count && i < handlers_.size(); ++i) {
            if (handlers_[i].id == 0) continue;
            // Hold a reference so a handler survives the vector growing or dropping it mid-call.
            std::shared_ptr<Handler> keep = handlers_[i].fn;
            (*keep)(args...);
        }
    }

    std::size_t SubscriberCount() const {
        std::size_t n = 0;
        for (auto& h : handlers_) n += h.id != 0;
        return n;
    }
    const char* Name() const { return name_ ? name_ : ""; }

    void Unsubscribe(std::uint64_t id) override {
        for (auto& h : handlers_) {
            if (h.id == id) {
                h.id = 0;
                if (raising_ == 0) Compact(); else dirty_ = true;
                return;
            }
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> fn;
    };
    void Compact() {
        std::erase_if(handlers_, [](const Entry& e) { return e.id == 0; });
        dirty_ = false;
    }

    std::shared_ptr<detail::EventAnchor> anchor_;
    std::vector<Entry> handlers_;
    const char* name_ = nullptr;
    std::uint64_t nextId_ = 0;
    int raising_ = 0;
    bool dirty_ = false;
};

}  // namespace hf
