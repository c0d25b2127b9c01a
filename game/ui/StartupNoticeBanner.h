#pragma once
// A message from before the run began (the saved game could not be read and was moved aside) on
// a strip across the top of the window, above every scene's canvas and through their loads. It
// stays for a while of real time, or until closed.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <string>

namespace hf {
class Button;
class Scene;
class Text;
}  // namespace hf

class StartupNoticeBanner final : public hf::Component {
public:
    static constexpr float ShowSeconds = 20.f;  // real time, so a paused game does not keep it up

    hf::Handle<hf::Text> text;
    hf::Handle<hf::Button> closeButton;

    void Show(const std::string& message);
    void Close();

    void Awake() override;

    // Made hidden, in `scene` (the persistent one, so it outlives the scene loads).
    static StartupNoticeBanner* Build(hf::Scene& scene);

private:
    void Update() override;
    float left_ = 0.f;  // s
    hf::Subscription closeSub_;
};
