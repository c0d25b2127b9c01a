#pragma once
// The player's tuning, read from content/player.json.
#include "game/player/TouchDetectMode.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

class ContentFile;

struct CameraShakeData {
    float duration = 0.35f;   // s
    float stretch = 0.3f;     // m, largest offset
    int vibrato = 14;         // direction changes per second
    float randomlessl = 90.f; // degrees each change may turn
};

// The movement controller: motion, jumping, the ground probe, the view's limits and sounds.
struct ControllerData {
    float rotationSmoothTime = 0.12f;  // s for the body to turn to the walking direction
    float speedChangeRate = 10.f;      // share of the speed gap closed per second
    float gravity = -15.f;             // m/s^2
    float jumpTimeout = 0.5f;          // s on the ground before the next jump
    float fallTimeout = 0.15f;         // s in the air before the free-fall pose
    float groundedOffset = -0.14f;     // m, the ground probe sits this far below the feet
    float groundedRadius = 0.28f;      // m
    std::uint32_t groundLayers = 1u;   // what the probe counts as ground
    std::uint32_t aimLayers = ~0u;     // what the crosshair ray may hit
    int playerLayer = 3;               // the player's own, outside the ground, so the views see past it
    float topClamp = 70.f;             // degrees, highest pitch (looking down)
    float bottomClamp = -30.f;         // degrees, lowest pitch (looking up)
    float cameraAngleOverride = 0.f;   // degrees added to the pitch
    bool lockCameraPosition = false;
    float sensNormal = 1.f;            // turning factor when not aiming
    float sensAim = 0.5f;              // and while aiming
    float cameraTargetHeight = 1.45f;  // m above the feet, the pivot the views follow
    float lookPointDistance = 10.f;    // m ahead of the pivot, where the aiming arms point
    std::vector<std::string> footstepClips;
    std::string landingClip;
    float footstepVolume = 0.5f;
};

// One view of the camera rig: over the shoulder of the pivot, looking where it looks.
struct ViewData {
    glm::vec3 shoulderOffset{0.35f, 0.25f, 0.f};  // m in the pivot's frame
    float distance = 3.5f;                        // m behind the shoulder
    float fieldOfView = 60.f;                     // degrees, vertical
};

struct InputData {
    int touchLimit = 10;
    TouchDetectMode touchDetectMode = TouchDetectMode::FirstTouch;
    float gamepadLookSpeed = 12.f;  // look drag per frame at full tilt of the right stick
};

struct PlayerData {
    float moveSpeed = 3.5f;    // m/s
    float crouchSpeed = 1.6f;  // m/s
    float sprintSpeed = 6.f;   // m/s
    float jumpHeights = 1.1f;  // m
    int startHealth = 100;     // hit points, maximum and start

    float bodyRadius = 0.35f;       // m, character controller
    float bodyHeight = 1.8f;        // m, feet to head
    float pickupRadius = 1.1f;      // m, the pick-up volume round the body's middle
    float interactDistance = 1.f;   // m, look-at ray from the camera to placeable objects
    CameraShakeData cameraShake;
    ControllerData controller;
    ViewData normalView;
    ViewData aimView{{0.55f, 0.1f, 0.f}, 1.6f, 45.f};
    float viewBlend = 0.25f;  // s to blend between the views
    InputData input;

    static PlayerData FromContent(const ContentFile& file);
};
