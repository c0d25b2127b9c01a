#pragma once
// Stores the player's transform; on death it turns the camera rig into a free physical body.
#include "engine/core/Handle.h"
#include "game/core/Saver.h"

namespace hf {
class GameObject;
class Rigidbody;
}  // namespace hf

class Player final : public Saver {
public:
    void Save() override;
    void Load() override;
    void DeleteSave() override;

    hf::Handle<hf::Component> cameraCollider;
    hf::Handle<hf::Rigidbody> cameraRigidbody;
    hf::Handle<hf::GameObject> marker;

    void Start() override;

private:
    void OnDeath();
    hf::Subscription deathSub_;
};
