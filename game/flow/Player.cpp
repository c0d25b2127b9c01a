#include "game/flow/Player.h"

#include "engine/core/GameObject.h"
#include "game/core/SaveData.h"
#include "game/player/PlayerHealth.h"

namespace {
constexpr const char* kPos[] = {"PlayerPosX", "PlayerPosY", "PlayerPosZ"};
constexpr const char* kRot[] = {"PlayerRotX", "PlayerRotY", "PlayerRotZ"};
constexpr const char* kScale[] = {"PlayerScaleX", "PlayerScaleY", "PlayerScaleZ"};
}  // namespace

void Player::Save() {
    const glm::vec3 p = transform().position();
    const glm::vec3 r = transform().eulerAngles();  // each in [0, 360)
    const glm::vec3 s = transform().localScale;
    for (int i = 0; i < 3; ++i) {
        SaveData::SetFloat(kPos[i], p[i]);
        SaveData::SetFloat(kRot[i], r[i]);
        SaveData::SetFloat(kScale[i], s[i]);
    }
}

void Player::Load() {
    glm::vec3 p, r, s;
    for (int i = 0; i < 3; ++i) {
        p[i] = SaveData::GetFloat(kPos[i], 0.f);
        r[i] = SaveData::GetFloat(kRot[i], 0.f);
        s[i] = SaveData::GetFloat(kScale[i], 1.f);
    }
    transform().SetPosition(p);
    transform().SetEulerAngles(r);
    transform().localScale = s;
}

void Player::DeleteSave() {
    for (int i = 0; i < 3; ++i) {
        SaveData::Delete(kPos[i]);
        SaveData::Delete(kRot[i]);
        SaveData::Delete(kScale[i]);
    }
}

void Player::Start() {
    deathSub_ = PlayerHealth::onDeath.Subscribe([this] { OnDeath(); });
}

void Player::OnDeath() {
    if (auto* m = marker.Get()) m->SetActive(false);
}
