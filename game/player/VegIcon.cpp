#include "game/player/VegIcon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/Vegetable.h"

void VegIcon::Init(const std::string& picture, bool, bool) {
    if (auto* image = vegImage.Get()) image->sprite = picture;
}

void VegIcon::ShowCount(int carried) {
    if (auto* text = count.Get()) text->text = std::to_string(carried);
    gameObject().SetActive(carried > 0);
}

void VegIcon::Awake() {
    // Made while the icon is hidden too, so the first vegetable taken shows it.
    countSub_ = Vegetable::onChangeCount.Subscribe([this](VegetablesType t, int carried) {
        if (t == type) ShowCount(carried);
    });
    ShowCount(0);
}
