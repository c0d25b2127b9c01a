#pragma once
// The trigger at the shop: while the player stands in it the HUD offers the shop. From the
// midnight that begins day 4 it closes every midnight and opens every morning; its sign says
// which and always faces the way the camera looks.
#include "engine/core/Component.h"
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hf {
class Collider;
class GameObject;
class Transform;
}  // namespace hf

class ShopZone final : public hf::Component {
public:
    static constexpr int LastDayOpenAtNight = 3;

    static inline hf::Event<bool> onShopReady{"ShopZone.onShopReady"};
    static inline hf::Event<bool> onShopOpen{"ShopZone.onShopOpen"};
    static inline hf::Event<int> onFirstEnter{"ShopZone.onFirstEnter"};

    hf::Handle<hf::Collider> shopZone;
    bool isClientInside = false;
    hf::Handle<hf::GameObject> openMessage, closeMessage, message;
    hf::Handle<hf::GameObject> player;  // the main camera
    int countenter = 0;
    hf::Event<> OnFirstEnter{"ShopZone.OnFirstEnter"};

    void CloseZone();
    void OpenZone();
    bool IsOpen() const;

    void Start() override;
    void OnTriggerEnter(hf::Collider& other) override;
    void OnTriggerStay(hf::Collider& other) override;
    void OnTriggerExit(hf::Collider& other) override;

private:
    void Update() override;
    hf::Subscription closeSub_, openSub_;
    hf::DebugState state_;
};
