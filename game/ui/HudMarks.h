#pragma once
// The HUD's marks: the day or night mark beside the clock, the
// head-shot mark over the crosshair, the save mark under the pause button, the money flyer under
// the balance and the go-to-shop hint under the banners. A template only: the HUD shows them, and
// the self-hiding ones switch themselves off.
struct HudData;
namespace hf {
class GameObject;
class Scene;
class Text;
class Transform;
}  // namespace hf

struct HudMarks {
    hf::GameObject* normalDayMark = nullptr;
    hf::GameObject* redDayMark = nullptr;
    hf::GameObject* headShotMark = nullptr;
    hf::GameObject* saveMark = nullptr;
    hf::Text* savemarkNumberDay = nullptr;
    hf::Text* savemarkCountdead = nullptr;
    hf::GameObject* moneyAmount = nullptr;
    hf::Text* moneyAmountText = nullptr;
    hf::GameObject* goToShopObject = nullptr;

    static HudMarks Build(hf::Scene& scene, hf::Transform& hud, const HudData& times);
};
