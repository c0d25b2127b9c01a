#pragma once
// The rate-the-game panel, offered once per installation ("Rate" counts the showings), with the
// way to the game's store page and to the maker's other games.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace hf {
class GameObject;
}

class RateManager final : public hf::Component {
public:
    static constexpr const char* RateKey = "Rate";

    hf::Handle<hf::GameObject> ratePanel;
    std::string gamePage, developerPage;
    int count = 0;

    void ShowPanel();
    void ClosePanel();
    void Rate();
    void OtherGames();

    void Start() override;
};
