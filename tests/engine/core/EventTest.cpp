/*
 * Raises events and compares the recorded calls with expected lists: subscribers that come and go
 * during a raise, subscriptions that end with a scope or outlive their event, and the trace sink.
 * A Subscription is an owning handle, so resetting or destroying it unsubscribes the callback.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace hf;

namespace {
std::string Tag(const char* name, int v) {
    std::string s(name);
    s += std::to_string(v);
    return s;
}
}  // namespace

TEST(Event, OrderUnsubscribeDuringRaiseAndScopedLifetime) {
    Event<int> e{"Test.onValue"};
    std::vector<std::string> calls;
    std::optional<Subscription> second;
    Subscription first = e.Subscribe([&](int v) {
        calls.push_back(Tag("a", v));
        second.reset();  // drops a later subscriber mid-raise
    });
    second.emplace(e.Subscribe([&](int v) { calls.push_back(Tag("b", v)); }));
    // Stays empty until Raise(1) reaches c, which fills it. The new callback is first called by
    // Raise(2), so a raise passes over subscribers added while it runs.
    Subscription late;
    Subscription third = e.Subscribe([&](int v) {
        calls.push_back(Tag("c", v));
        if (!late.Active()) late = e.Subscribe([&](int w) { calls.push_back(Tag("late", w)); });
    });
    e.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "c1"}));
    calls.clear();
    e.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "c2", "late2"}));
    {
        Subscription scoped = e.Subscribe([&](int) { calls.push_back("scoped"); });
    }
    calls.clear();
    e.Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a3", "c3", "late3"}));
    EXPECT_STREQ(e.Name(), "Test.onValue");
}

TEST(Event, SubscriptionOutlivingItsEventIsHarmless) {
    Subscription s;
    {
        Event<> e;
        s = e.Subscribe([] {});
        EXPECT_TRUE(s.Active());
    }
    EXPECT_FALSE(s.Active());
    s.Reset();
}

TEST(Event, TraceSinkSeesNamedRaisesOnly) {
    std::vector<std::string> seen;
    EventTrace::sink = [&](const char* name, const std::vector<TraceValue>& args) {
        seen.push_back(Tag((std::string(name) + ":").c_str(), static_cast<int>(args.size())));
    };
    Event<int, bool> named{"Clock.onTick"};
    Event<int> anonymous;
    named.Raise(3, true);
    anonymous.Raise(1);
    // The sink is shared state and holds a reference to the local seen, so it must be cleared
    // before the test returns.
    EventTrace::sink = nullptr;
    EXPECT_EQ(seen, (std::vector<std::string>{"Clock.onTick:2"}));
}
