#pragma once
// Stores the player's transform; on death it hides the player's marker.
#include "engine/core/Handle.h"
#include "game/core/Saver.h"

namespace hf {
class GameObject;
}  // namespace hf

class Player final : public Saver {
public:
    void Save() override;
    void Load() override;
    void DeleteSave() override;

    hf::Handle<hf::GameObject> marker;

    void Start() override;

private:
    void OnDeath();
    hf::Subscription deathSub_;
};
