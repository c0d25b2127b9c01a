/*
 * Recolours the aim button's images each time the player's aiming state changes. Image 0 is the
 * backing and goes black on every paint, while the later images take the mark colour.
 */
#include "game/player/AimButton.h"

#include "engine/ui/Image.h"
#include "game/player/TPSController.h"

void AimButton::Awake() {
    aimSub_ = TPSController::onAim.Subscribe([this](bool aiming) { aiming ? SetAimColors() : SetNormalColors(); });
}

void AimButton::SetAimColors() { Paint({1.f, 0.f, 0.f, 1.f}); }

void AimButton::SetNormalColors() { Paint({1.f, 1.f, 1.f, 1.f}); }

void AimButton::Paint(const hf::Color& mark) {
    if (auto* ground = images[0].Get()) ground->color = {0.f, 0.f, 0.f, 1.f};
    for (std::size_t i = 1; i < images.size(); ++i)
        if (auto* image = images[i].Get()) image->color = mark;
}
