/*
 * Adds the parts of the farm scene that deal with the connection and with ads: a blocking notice,
 * the service components and two ammo offers. Offers report a reward through the static event
 * OfferManager::onSetAmmo, and a subscription made here passes it to the inventory. GameContent
 * supplies the ad ids, so it must be available before Build runs.
 */
#include "game/scenes/OnlineBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/player/InventoryManager.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/SceneLinks.h"
#include "game/services/AdsInitializer.h"
#include "game/services/InternetConnectionChecker.h"
#include "game/services/InterstitialAds.h"
#include "game/services/RewardAds.h"
#include "game/shop/OfferManager.h"
#include "game/ui/ProblemPanel.h"
#include "game/ui/WidgetBuilders.h"

namespace OnlineBuilder {
namespace {
constexpr int kProblemSortOrder = 90;  // over the HUD, the shop and the menus; under the managed windows
}

// The hud transform becomes the parent of the notice's controller and of the offer buttons, while
// the notice itself gets its own canvas.
void Build(hf::Scene& scene, hf::Transform& hud) {
    // The panel first: it must be listening when the watcher reports a start without internet. It
    // holds the game, so it shades the whole HUD and the shop and menus too.
    auto* shade = Widgets::MakeCanvas(scene, "ProblemPanelCanvas", kProblemSortOrder);
    auto* panel = Widgets::MakePanel(scene, shade->transform(), "ProblemPanel", {0.f, 0.f, 0.f, 0.6f});
    panel->id = "ProblemPanel.problemPanel";
    panel->blocksPointer = true;
    auto* card = scene.CreateGameObject("Card", &panel->transform())->AddComponent<hf::Panel>();
    card->Place({0.5f, 0.5f}, {0.f, 0.f}, {560.f, 160.f});
    card->color = {0.45f, 0.1f, 0.1f, 0.95f};
    Widgets::MakeText(scene, card->transform(), "ProblemText", "No internet connection", {0.5f, 0.5f}, {0.f, 20.f}, {520.f, 50.f}, 32.f);
    Widgets::MakeText(scene, card->transform(), "ProblemHint", "The game goes on when it is back.", {0.5f, 0.5f}, {0.f, -30.f},
                      {520.f, 36.f}, 22.f);
    // The controller sits under the HUD and not on the panel it shows, so switching the panel off
    // doesn't switch off the controller.
    auto* problem = scene.CreateGameObject("ProblemPanelController", &hud)->AddComponent<ProblemPanel>();
    problem->problemPanel = &panel->gameObject();
    panel->gameObject().SetActive(false);

    auto* services = scene.CreateGameObject("OnlineServices");
    services->AddComponent<InternetConnectionChecker>();
    services->AddComponent<InterstitialAds>();
    services->AddComponent<RewardAds>();
    auto* ads = scene.CreateGameObject("AdsInitializer")->AddComponent<AdsInitializer>();
    ads->_androidGameId = GameContent::Get().app.androidAdGameId;
    ads->_iOSGameId = GameContent::Get().app.iosAdGameId;

    // Below the pause button, where the weapon's state is read.
    auto* offers = scene.CreateGameObject("OfferManager", &hud)->AddComponent<OfferManager>();
    auto offer = [&](const char* id, const char* label, float y) {
        auto* b = Widgets::MakeButton(scene, hud, id, label, {1.f, 1.f}, {-140.f, y}, {250.f, 56.f});
        b->color = {0.55f, 0.35f, 0.1f, 0.95f};
        b->fontSize = 20.f;
        return b;
    };
    // Both offers take the same spot below the pause button, so only one should be visible at a
    // time.
    offers->shotgunAmmoOffer = offer("OfferManager.shotgunAmmoOffer", "+12 shells for an ad", -130.f);
    offers->revolverAmmoOffer = offer("OfferManager.revolverAmmoOffer", "+24 rounds for an ad", -130.f);
    // The event is static and can outlive the scene, so the subscription goes to a SceneLinks on
    // the offers object. The inventory is looked up when a reward arrives; if there is none at
    // that moment, the ammo isn't added.
    offers->gameObject().AddComponent<SceneLinks>()->Add(OfferManager::onSetAmmo.Subscribe([](WeaponName weapon, int count) {
        if (auto* inventory = InventoryManager::Instance()) inventory->SetAmmoAfterReward(weapon, count);
    }));
}

}  // namespace OnlineBuilder
