#pragma once
// One garden bed of one crop. Bought once from its menu; then it shows seedlings and bears a
// full crop, one vegetable per harvest point, each time it grows. A picked vegetable leaves a
// seedling on its point. Vegetables and seedlings come from the shared pool and go back to it.
#include "engine/core/Component.h"
#include "engine/core/DebugRegistry.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "game/shop/GoodData.h"

#include <glm/glm.hpp>

#include <vector>

namespace hf {
class BoxCollider;
class GameObject;
}  // namespace hf
namespace Develop::Utils::Pool {
class ObjectPool;
}
class Seedling;
class UIManager;
class VegetablesItem;

class GardenBed final : public hf::Component {
public:
    static constexpr float GrowStep = 0.1f;  // s of game time between two vegetables coming up
    static constexpr int IncomeFactor = 25;  // the menu's estimate of a day's units

    bool IsBought = false;
    GoodData VegInfoData;
    hf::Handle<hf::GameObject> _perimeterOutline;
    const hf::Template* _vegetable = nullptr;
    const hf::Template* _seedling = nullptr;
    std::vector<glm::vec3> _harvestPoints;  // in the parent's frame; their number is the daily yield
    hf::Handle<hf::BoxCollider> _collider;
    hf::Handle<UIManager> _uiManager;
    hf::Handle<hf::GameObject> _parentTransform;
    std::vector<hf::Handle<VegetablesItem>> _vegetables;
    std::vector<hf::Handle<Seedling>> _plantsOnFinish;
    bool _isGrown = false;

    void Construct(Develop::Utils::Pool::ObjectPool* pool);

    void Plant();
    void GrowUp();
    void GrowUpAfterLoad();
    void Unavailable();
    void Available();
    void ReleaseVegetableFromBed(VegetablesItem* item, glm::vec3 position);
    int GetIncome() const;

    // Counts of what stands on the bed now.
    int VegetablesStanding() const;
    int SeedlingsStanding() const;
    bool IsAvailable() const;

    void Inject(hf::Services& services) override;
    void Start() override;
    void OnTriggerEnter(hf::Collider& other) override;
    void OnTriggerExit(hf::Collider& other) override;

private:
    hf::Routine Planting();
    void AddSeedling(glm::vec3 position);
    void ShowOutline(bool show);
    void TellHud(bool show);
    hf::Handle<Develop::Utils::Pool::ObjectPool> _pool;
    hf::RoutineId planting_ = 0;
};
