#pragma once
// The no-internet panel: shown, and the game paused, while the connection is missing.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hf {
class GameObject;
}
class PauseManager;

class ProblemPanel final : public hf::Component {
public:
    static constexpr const char* LogSuffix = "11111111!";
    hf::Handle<hf::GameObject> problemPanel;

    void Problem(bool isProblem);

    void Inject(hf::Services& services) override;
    void Start() override;

private:
    PauseManager* pauseManager_ = nullptr;
    bool paused_ = false;  // this panel holds the pause
    hf::Subscription connectionSub_;
};
