#include "game/zombies/ZombieModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

void ModelOutline::SetOn(bool on) {
    on_ = on;
    for (auto* r : renderers) r->outline = on;
}

void ZombieModel::Awake() {
    if (zombieModels.empty()) return;
    const auto pick = static_cast<std::size_t>(hf::Random::Range(0, static_cast<int>(zombieModels.size())));
    hf::GameObject* chosen = zombieModels[pick];
    // The choice is for good, so the other bodies go: a horde of idle rigs would cost every frame.
    for (hf::GameObject* m : zombieModels)
        if (m != chosen) {
            m->SetActive(false);
            gameObject().scene().Destroy(m);
        }
    zombieModels = {chosen};
    outline = chosen->GetComponent<ModelOutline>();
}
