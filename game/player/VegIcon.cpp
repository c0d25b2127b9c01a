#include "game/player/VegIcon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AnimTweenManager.h"
#include "game/player/Vegetable.h"

void VegIcon::Init(const std::string& picture, bool, bool) {
    if (auto* image = vegImage.Get()) image->sprite = picture;
}

void VegIcon::ShowCount(int carried) {
    if (auto* text = count.Get()) {
        text->text = std::to_string(carried);
        // The number pops; a button's own scale is not drawn, so its label is what swells.
        pop_.Kill();
        text->transform().localScale = glm::vec3(1.f);
        if (carried > 0) pop_ = AnimTweenManager::DoScaleShake(text->transform(), PopScale, PopTime);
    }
    gameObject().SetActive(carried > 0);
}

void VegIcon::Awake() {
    // Made while the icon is hidden too, so the first vegetable taken shows it.
    countSub_ = Vegetable::onChangeCount.Subscribe([this](VegetablesType t, int carried) {
        if (t == type) ShowCount(carried);
    });
    ShowCount(0);
}
