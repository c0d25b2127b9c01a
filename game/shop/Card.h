#pragma once
// One good in the shop window: picture, name, price and count, the mark while it is selected,
// and the lock with its day before the good may be bought. A locked card cannot be selected.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/shop/Good.h"

#include <memory>

namespace hf {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace hf

class Card final : public hf::Component {
public:
    static inline hf::Event<Card*> onInitCard{"Card.onInitCard"};
    static inline hf::Event<Card*> onClickCard{"Card.onClickCard"};
    static std::string IdOf(const std::string& goodName) { return "Card." + goodName; }

    hf::Handle<hf::Button> cardButton;
    std::shared_ptr<Good> good;
    hf::Handle<hf::GameObject> clickMark, _lockPanel;
    hf::Handle<hf::Text> _openDay, nameGoodsText, priceText, countText;
    hf::Handle<hf::Image> goodImage, secondImage;
    int count = 0;

    void Setup(std::shared_ptr<Good> good);
    void SetCount(int units);
    void Mark(bool selected);
    bool IsLocked() const;
    // The shop tutorial lets only the card it points at be tapped.
    void InteractibleButton();
    void NotInteractibleButton();

private:
    hf::Subscription clickSub_;
};
