#pragma once
// The shop course, the first time the shop opens: the finger points at a vegetable card, at
// sell-all until nothing is left to sell, at the buy tab, at a card there and at the buy button,
// and only the button it points at can be pressed meanwhile. It ends with the purchase; from then
// on every close of the shop calls for the speed-up course.
#include "engine/core/Component.h"
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <vector>

namespace hf {
class Button;
}
class Card;
class Finger;

class EducationShopManager final : public hf::Component {
public:
    static constexpr int WaitFrames = 3;  // for the shop to lay out its cards

    static inline hf::Event<> onShowEducationSpeed{"EducationShopManager.onShowEducationSpeed"};
    static inline hf::Event<> onFinishShopEducation{"EducationShopManager.onFinishShopEducation"};

    hf::Handle<Finger> finger;
    glm::vec2 startpos{0.f};
    std::vector<hf::Handle<Card>> currentCard;
    hf::Handle<hf::Button> sellButton, buyButton, sellallbutton, buyallbutton, buymenubutton, sellmenubutton, closebutton;
    float moveDuration = 0.5f;
    int c = 0;

    void Init();
    void ActivateButtonOnly(hf::Button* button);
    void DeleteSave();

    void Awake() override;
    void Start() override;

private:
    enum class Stage { Waiting, Card, SellAll, BuyMenu, BuyCard, BuyButton, Over };
    void NextStep();
    void NextSell();
    void ShowBuyMenu();
    void NextStepBuy();
    void EducationFinish();
    void PointAt(hf::Button* target, Stage stage);
    hf::Routine EducationCor();
    hf::Routine NextStepSellCor();
    hf::Routine NextStepBuyCor();
    hf::Routine Frames(int n);
    void Restart(hf::Routine routine);
    Stage stage_ = Stage::Waiting;
    bool buying_ = false;
    hf::RoutineId routine_ = 0;
    std::vector<hf::Subscription> subs_;
    hf::Subscription cardSub_, closeSub_;
    hf::DevCommand deleteCommand_;
    hf::DebugState state_;
};
