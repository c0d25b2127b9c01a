/*
 * Switches the shop's trigger collider with the clock and tells listeners through static events
 * whether the shop is open and the player within reach. Clock events drive CloseZone and OpenZone,
 * while the collider callbacks follow the player. Both sides share isClientInside, which keeps
 * OnTriggerStay from raising readiness again and again.
 */
#include "game/shop/ShopZone.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/clock/DayNightManager.h"
#include "game/core/SaveData.h"

namespace {
void Show(const hf::Handle<hf::GameObject>& o, bool show) {
    if (auto* g = o.Get()) g->SetActive(show);
}
bool IsPlayer(const hf::Collider& c) { return c.gameObject().tag == "Player"; }
}  // namespace

void ShopZone::Start() {
    if (auto* camera = hf::Camera::main()) player = &camera->gameObject();
    isClientInside = false;
    closeSub_ = DayNightManager::onFullDay.Subscribe([this] { CloseZone(); });
    openSub_ = DayNightManager::onDayIsCopmming.Subscribe([this](int) { OpenZone(); });
    state_ = hf::DebugState("ShopZone", [this] { return nlohmann::json{{"open", IsOpen()}, {"isClientInside", isClientInside}}; });
}

bool ShopZone::IsOpen() const {
    const auto* c = shopZone.Get();
    return c && c->enabled();
}

// The day number has already moved on when midnight comes.
void ShopZone::CloseZone() {
    // Without saved progress the shop never closes. With it, the midnight that brings fullday to 3
    // still returns here, and the one that brings it to 4 closes the shop.
    if (!SaveData::Has("progress") || DayNightManager::fullday <= LastDayOpenAtNight) return;
    if (auto* c = shopZone.Get()) c->SetEnabled(false);
    // Cleared by hand so that a player still standing here at the next opening is noticed again by
    // OnTriggerStay.
    isClientInside = false;
    onShopOpen.Raise(false);
    onShopReady.Raise(false);
    Show(closeMessage, true);
    Show(openMessage, false);
}

void ShopZone::OpenZone() {
    if (auto* c = shopZone.Get()) c->SetEnabled(true);
    onShopOpen.Raise(true);
    Show(openMessage, true);
    Show(closeMessage, false);
}

void ShopZone::OnTriggerEnter(hf::Collider& other) {
    if (!IsPlayer(other)) return;
    onShopReady.Raise(true);
    isClientInside = true;
    // An entry without saved progress leaves the counter at 0, so a later one can still count as
    // the first.
    if (countenter == 0 && SaveData::Has("progress")) {
        ++countenter;
        onFirstEnter.Raise(0);
        OnFirstEnter.Raise();
    }
}

void ShopZone::OnTriggerStay(hf::Collider& other) {
    if (!IsPlayer(other) || isClientInside) return;
    onShopReady.Raise(true);
    isClientInside = true;
}

void ShopZone::OnTriggerExit(hf::Collider& other) {
    if (!IsPlayer(other)) return;
    onShopReady.Raise(false);
    isClientInside = false;
}

void ShopZone::Update() {
    auto* sign = message.Get();
    auto* camera = player.Get();
    if (!sign || !camera) return;
    // Only the yaw is copied, so the sign stays upright when the camera tilts.
    sign->transform().SetEulerAngles({0.f, camera->transform().eulerAngles().y, 0.f});
}
