#pragma once
// The farm HUD's leaderboard button with the player's daily rank ("#" and the number). A rank
// arriving makes the button usable once the first battle has been won; it opens the boards.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenSequence.h"

namespace hf {
class Button;
class Scene;
class Text;
class Transform;
}  // namespace hf
class SceneLoader;

class OnlineLeaderBoardMainView final : public hf::Component {
public:
    static constexpr float ShakeScale = 1.2f;
    static constexpr float ShakeTime = 0.2f;  // s each way

    hf::Handle<hf::Text> rankText;
    hf::Handle<hf::Button> leaderButton;

    static OnlineLeaderBoardMainView* Build(hf::Scene& scene, hf::Transform& hud);

    void SetRank(int rank);
    // The HUD's Leaders: the boards' own scene.
    void Leaders();

    void Inject(hf::Services& services) override;
    void Start() override;

private:
    void Shake();
    SceneLoader* sceneLoader_ = nullptr;
    hf::Subscription rankSub_, clickSub_;
    hf::TweenSequence shake_;
};
