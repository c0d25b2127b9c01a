#pragma once
// The player's tuning as the other components read it: copies of the content values, taken
// when the component is created.
#include "engine/core/Component.h"
#include "game/player/PlayerData.h"

class PlayerModel final : public hf::Component {
public:
    PlayerData playerData;

    float moveSpeed = 0.f;
    float sprintSpeed = 0.f;
    float crouchSpeed = 0.f;
    float jumpHeigths = 0.f;
    int startHealth = 0;

    void Awake() override {
        moveSpeed = playerData.moveSpeed;
        sprintSpeed = playerData.sprintSpeed;
        crouchSpeed = playerData.crouchSpeed;
        jumpHeigths = playerData.jumpHeights;
        startHealth = playerData.startHealth;
    }
};
