#pragma once
// One row of a leaderboard: position, name, score, a medal for the first three, and the
// player's own row in its own colour.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"

#include <string>

namespace hf {
class GameObject;
class Scene;
class Text;
class Transform;
class Widget;
}  // namespace hf

class Leader final : public hf::Component {
public:
    static constexpr std::size_t MaxNameLength = 21;  // characters shown in a row
    static constexpr float Height = 44.f;             // canvas units
    // The player's row was made.
    static inline hf::Event<hf::Widget*> onSwipeToPlayer{"Leader.onSwipeToPlayer"};

    hf::Handle<hf::Text> positionText, nameText, scoreText;
    hf::Handle<hf::GameObject> gold, silver, bronze;
    hf::Color mineColor{1.f, 0.84f, 0.3f, 1.f};

    static Leader* Build(hf::Scene& scene, hf::Transform& parent, int index);
    // `pos` is the 0-based rank.
    void Setup(std::int64_t pos, const std::string& name, const std::string& score, bool isMine);
    // The name as rows show it: cut at its first "#", then to 21 characters.
    static std::string RowName(const std::string& name);

private:
    void PostSetup();
};
