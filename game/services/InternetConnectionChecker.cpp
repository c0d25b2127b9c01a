/*
 * Polls the platform's reachability on a real-time timer and raises one static event on each
 * change, so listeners need no reference to the component.
 */
#include "game/services/InternetConnectionChecker.h"

#include "engine/services/OperatingSystem.h"

void InternetConnectionChecker::Start() {
    StartRoutine(Watch());
    // The watch reports only changes, so a run that begins offline has to be announced here.
    if (!hf::OperatingSystem::IsReachable()) onConnection.Raise(true);
}

hf::Routine InternetConnectionChecker::Watch() {
    auto last = hf::OperatingSystem::Reachability();
    for (;;) {
        co_await hf::WaitRealtime(CheckSeconds);
        const auto now = hf::OperatingSystem::Reachability();
        if (now == last) continue;
        onConnection.Raise(now == hf::NetworkReachability::NotReachable);
        last = now;
    }
}
