/*
 * Runs a bed through two sets of pooled plants: seedlings, set out on planting or after a pick,
 * and vegetables, raised one at a time by a routine. GrowUp hands back what stands before it
 * starts that routine, and each vegetable carries a callback that leads to ReleaseVegetableFromBed
 * when it is taken. The two handle lists are the record of what the bed has borrowed, so whatever
 * is fetched from the pool must be listed to be returned. The player's trigger contacts drive the
 * outline and the HUD.
 */
#include "game/farm/GardenBed.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/pool/ObjectPool.h"
#include "game/farm/Seedling.h"
#include "game/flow/Player.h"
#include "game/player/VegetablesItem.h"
#include "game/ui/UIManager.h"

#include <algorithm>

using Develop::Utils::Pool::ObjectPool;

void GardenBed::Construct(ObjectPool* pool) { _pool = pool; }

void GardenBed::Inject(hf::Services& services) { Construct(services.Resolve<ObjectPool>()); }

void GardenBed::Start() {
    ShowOutline(false);
    // A bed that is already grown is skipped, as seedlings would stand on the same points as its
    // crop.
    if (IsBought && !_isGrown) Plant();
}

void GardenBed::Plant() {
    IsBought = true;
    ShowOutline(false);
    for (const glm::vec3& point : _harvestPoints) AddSeedling(point);
}

void GardenBed::AddSeedling(glm::vec3 position) {
    auto* pool = _pool.Get();
    auto* parent = _parentTransform.Get();
    if (!pool || !_seedling || !parent) return;
    if (Seedling* s = pool->Get<Seedling>(*_seedling, &parent->transform(), true)) {
        s->SetPosition(position);
        _plantsOnFinish.emplace_back(s);
    }
}

// Starts a fresh crop. Both lists are emptied first, and handles whose object is gone are passed
// over.
void GardenBed::GrowUp() {
    auto* pool = _pool.Get();
    for (auto& v : _vegetables)
        if (pool && v) pool->Release(v.Get());
    _vegetables.clear();
    for (auto& s : _plantsOnFinish)
        if (pool && s) pool->Release(s.Get());
    _plantsOnFinish.clear();
    // A crop still coming up would put a second vegetable on its points.
    if (planting_) StopRoutine(planting_);
    planting_ = StartRoutine(Planting());
}

void GardenBed::GrowUpAfterLoad() {
    IsBought = true;
    GrowUp();
}

hf::Routine GardenBed::Planting() {
    _isGrown = true;
    // The loop walks _harvestPoints across its waits, so that list must not change while a crop
    // comes up. Twelve points take about 1.2 s.
    for (const glm::vec3 point : _harvestPoints) {
        co_await hf::WaitSeconds(GrowStep);
        // Looked up again after each wait, since the pool or the parent may have gone in the
        // meantime.
        auto* pool = _pool.Get();
        auto* parent = _parentTransform.Get();
        // Skips the point rather than leaving the routine, so planting_ is still cleared at the
        // end.
        if (!pool || !_vegetable || !parent) continue;
        if (VegetablesItem* v = pool->Get<VegetablesItem>(*_vegetable, &parent->transform(), true)) {
            v->transform().localPosition = point;
            // The callback holds a handle instead of this, because a vegetable may outlive its
            // bed; it is then just switched off.
            v->SetPositionAndBed(point, [bed = hf::Handle<GardenBed>(this)](VegetablesItem& item) {
                if (auto* b = bed.Get()) b->ReleaseVegetableFromBed(&item, item._position);
                else item.gameObject().SetActive(false);
            });
            _vegetables.emplace_back(v);
        }
    }
    // Zero means no crop is coming up, which is what GrowUp tests before stopping a routine.
    planting_ = 0;
}

void GardenBed::ReleaseVegetableFromBed(VegetablesItem* item, glm::vec3 position) {
    // One that a regrowth took back while it flew to the player has nothing left to give back.
    const auto it = std::find_if(_vegetables.begin(), _vegetables.end(), [item](const auto& h) { return h.Get() == item; });
    if (it == _vegetables.end()) return;
    // Taken off the list before its release, so a later GrowUp cannot release the same vegetable
    // again.
    _vegetables.erase(it);
    if (auto* pool = _pool.Get()) pool->Release(item);
    AddSeedling(position);
}

void GardenBed::Unavailable() {
    if (auto* c = _collider.Get()) c->SetEnabled(false);
    // The outline and the HUD are cleared here directly, without relying on a trigger exit once
    // the collider is off.
    ShowOutline(false);
    TellHud(false);
}

void GardenBed::Available() {
    if (auto* c = _collider.Get()) c->SetEnabled(true);
}

bool GardenBed::IsAvailable() const {
    const auto* c = _collider.Get();
    // A bed without a collider counts as unavailable.
    return c && c->enabled();
}

int GardenBed::GetIncome() const {
    // The two prices are added before the fraction is cut, and the halving is in whole numbers: 10
    // and 15 give 25, then 12, then 300.
    const int sum = static_cast<int>(VegInfoData.pricePeriod.x + VegInfoData.pricePeriod.y);
    return sum / 2 * IncomeFactor;
}

int GardenBed::VegetablesStanding() const {
    // Handles whose object is gone are not counted, so this can be less than the list's size.
    return static_cast<int>(std::count_if(_vegetables.begin(), _vegetables.end(), [](const auto& h) { return static_cast<bool>(h); }));
}

int GardenBed::SeedlingsStanding() const {
    return static_cast<int>(std::count_if(_plantsOnFinish.begin(), _plantsOnFinish.end(), [](const auto& h) { return static_cast<bool>(h); }));
}

void GardenBed::OnTriggerEnter(hf::Collider& other) {
    if (!other.gameObject().GetComponent<Player>()) return;
    ShowOutline(true);
    TellHud(true);
}

void GardenBed::OnTriggerExit(hf::Collider& other) {
    if (!other.gameObject().GetComponent<Player>()) return;
    ShowOutline(false);
    TellHud(false);
}

void GardenBed::ShowOutline(bool show) {
    if (auto* o = _perimeterOutline.Get()) o->SetActive(show);
}

void GardenBed::TellHud(bool show) {
    if (auto* ui = _uiManager.Get()) ui->EnterGardenBed(this, show);
}
