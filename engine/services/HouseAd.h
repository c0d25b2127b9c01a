#pragma once
// The house ad on screen: a canvas over every other, a dark panel that takes the pointer, the
// ad's texts, a countdown and a close button. It raises the ad's completed and closed
// notifications and destroys itself when it ends.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/services/AdService.h"

namespace hf {

class Button;
class Text;

class HouseAd final : public Component {
public:
    static constexpr int kSortOrder = 30000;

    HouseAd(AdKind kind, AdSettings settings) : kind_(kind), settings_(std::move(settings)) {}
    // True from the moment it closed; the object goes at the end of that frame.
    bool finished() const { return finished_; }

private:
    void Awake() override;
    void Update() override;
    float Duration() const;
    float Elapsed() const;
    void Refresh();
    void Finish(bool watchedToEnd);

    AdKind kind_;
    AdSettings settings_;
    double shownAt_ = 0.0;  // the clock's realtimeSinceStartup
    Handle<Text> countdown_;
    Handle<Button> closeButton_;
    Subscription closeClick_;
    bool finished_ = false;
};

}  // namespace hf
