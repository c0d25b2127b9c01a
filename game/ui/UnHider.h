#pragma once
// The continue screen: a moment after it shows, its continue button comes up; pressed, it gives
// way to one of the hint pictures, drawn at random, while the farm loads, and asks for the farm
// again should the screen still be up a while later.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"

#include <string>
#include <vector>

namespace hf {
class Button;
class Image;
}  // namespace hf
class SceneLoader;

class UnHider final : public hf::Component {
public:
    static constexpr float AskAgainSeconds = 3.f;
    static constexpr std::uint32_t PictureSalt = 0x1a7e0c4du;  // its own stream: no other draw moves

    float unHideTime = 2.f;  // s of game time before the button comes up
    std::vector<std::string> infoSprites;
    hf::Handle<hf::Image> infoImage;
    hf::Handle<hf::Button> ContinueButton;

    void Construct(SceneLoader* sceneLoader) { sceneLoader_ = sceneLoader; }
    void Continue();

    void Inject(hf::Services& services) override;
    void Awake() override;
    void OnEnable() override;

private:
    hf::Routine UnHide();
    hf::Routine AskAgain();
    SceneLoader* sceneLoader_ = nullptr;
    hf::RandomStream pictures_{PictureSalt};
    hf::Subscription clickSub_;
};
