#pragma once
// One crop's carried stock and the model of it held in the hand. The model rests 2 m below its
// place while the crop is not in hand, and is built resting there so it never shows before its
// manager starts.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/core/VegetablesType.h"

namespace hf {
class GameObject;
}

class Vegetable final : public hf::Component {
public:
    static constexpr float HandOffset = 2.f;    // m the model moves along its up axis
    static constexpr float RaiseDelay = 0.1f;   // s before a chosen crop comes into hand

    static inline hf::Event<VegetablesType, int> onChangeCount{"Vegetable.onChangeCount"};

    VegetablesType type = VegetablesType::Non;
    int count = 0;
    float healPoints = 0.f;
    hf::Handle<hf::GameObject> vegetableModel;
    hf::Event<> OnUse{"Vegetable.OnUse"};

    void ChangeCount(int delta);
    // Eats one.
    void Use();
    void Active();
    void Activate();
    void Deactivate();
    bool inHand() const { return inHand_; }

private:
    hf::Routine RaiseLater();
    bool inHand_ = false;  // a repeated put-away must not sink the model further
};
