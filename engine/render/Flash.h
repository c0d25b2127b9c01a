#pragma once
// A brief bright blob at the object's position, as a muzzle flash is: Play() shows it for
// `duration` of game time, shrinking and fading as it goes. Drawn as a round camera-facing quad.
#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <vector>

namespace hf {

class Flash final : public Component {
public:
    ~Flash() override;

    Color color{1.f, 0.9f, 0.55f, 1.f};
    float size = 0.35f;       // m, edge of the quad when it appears
    float duration = 0.06f;   // s
    float endSizeFactor = 0.6f;

    void Play() { elapsed_ = 0.f; playing_ = duration > 0.f; }
    bool isPlaying() const { return playing_; }
    // How it looks now.
    Color currentColor() const;
    float currentSize() const;

    // Every enabled flash of a live scene, in the order they were enabled.
    static const std::vector<Flash*>& All();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    float Progress() const { return duration > 0.f ? elapsed_ / duration : 1.f; }
    float elapsed_ = 0.f;  // s
    bool playing_ = false;
};

}  // namespace hf
