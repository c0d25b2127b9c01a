#pragma once
// What the game asks of the operating system: its version text, opening a web page, internet
// reachability, application pause and low-memory notices, and a request to quit. Process-wide:
// the state carries over from one application run to the next, as the real system's would.
#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace hf {

// How the device reaches the internet, as phones tell it.
enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class OperatingSystem {
public:
    static std::string_view ApplicationVersion();

    // Only http and https addresses open; anything else is refused with a log line. On the
    // desktop the opener program gets the address as its one argument (never through a shell);
    // headless, the address is only logged. False when refused or when the opener cannot start.
    static bool OpenUrl(std::string_view url);
    // On by default, so nothing launches a browser until the desktop front end says it is one.
    static void SetHeadless(bool headless);
    static bool IsHeadless() { return headless_; }
    // "xdg-open" unless set; looked up on PATH.
    static void SetUrlOpener(std::string program);

    static bool IsReachable() { return reachability_ != NetworkReachability::NotReachable; }
    static NetworkReachability Reachability() { return reachability_; }
    // Raises onReachabilityChanged when reachable or not changes; true is the local network.
    static void SetReachable(bool reachable);
    static void SetReachability(NetworkReachability kind);

    // The application loop polls the request and ends the run.
    static void Quit() { quitRequested_ = true; }
    static bool QuitRequested() { return quitRequested_; }
    static void ClearQuitRequest() { quitRequested_ = false; }

    // Raised by the front ends: true when the application goes to the background, false on return.
    static inline Event<bool> onApplicationPause{"OperatingSystem.onApplicationPause"};
    static inline Event<> onLowMemory{"OperatingSystem.onLowMemory"};
    static inline Event<bool> onReachabilityChanged{"OperatingSystem.onReachabilityChanged"};
    // Every address OpenUrl accepted, desktop or headless.
    static inline Event<const std::string&> onUrlOpened{"OperatingSystem.onUrlOpened"};

private:
    static inline bool headless_ = true;
    static inline NetworkReachability reachability_ = NetworkReachability::ViaLocalAreaNetwork;
    static inline bool quitRequested_ = false;
    static inline std::string urlOpener_ = "xdg-open";
};

}  // namespace hf
