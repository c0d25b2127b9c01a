/*
 * Writes the player's position, rotation and scale as nine floats, one key per axis, and reads
 * them back with limits. Save, Load and DeleteSave walk the same three key tables, so a key
 * changed there changes for all of them. Apart from that, a death switches the marker off.
 */
#include "game/flow/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/SaveData.h"
#include "game/player/PlayerHealth.h"

#include <cmath>

namespace {
constexpr const char* kPos[] = {"PlayerPosX", "PlayerPosY", "PlayerPosZ"};
constexpr const char* kRot[] = {"PlayerRotX", "PlayerRotY", "PlayerRotZ"};
constexpr const char* kScale[] = {"PlayerScaleX", "PlayerScaleY", "PlayerScaleZ"};
constexpr float MaxStoredCoordinate = 1e4f;  // m: far beyond any level's edge
constexpr float MaxStoredScale = 100.f;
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
    bool onTheMap = true;
    for (int i = 0; i < 3; ++i) {
        p[i] = SaveData::GetFloat(kPos[i], 0.f);
        // One bad axis drops the whole position: x = 20000 fails whatever y and z hold. NaN fails
        // too, since it compares false with the limit.
        onTheMap = onTheMap && std::fabs(p[i]) <= MaxStoredCoordinate;
        r[i] = SaveData::GetFloatIn(kRot[i], 360.f, 0.f);
        s[i] = SaveData::GetFloatIn(kScale[i], MaxStoredScale, 1.f);
    }
    // A position off the map is left out whole, so the player keeps the scene's start rather
    // than standing where nothing can reach him.
    if (onTheMap) transform().SetPosition(p);
    else hf::Log::Warning("the saved player position is off the map; the player starts where a new game does");
    // Rotation and scale are applied even when the position was refused.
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
