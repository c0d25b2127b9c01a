#pragma once
// The movement and aiming controller: walks, sprints, crouches and jumps the character controller
// under gravity, turns the view from the look drag (with the weapons' recoil), switches the camera
// rig between the normal and the aiming view, turns the body to the crosshair while aiming, poses
// the figure, and tells the weapons when they may fire (aiming, not reloading, not changing) and
// when they may be switched (not during a reload or a weapon-change animation).
#include "engine/core/Component.h"
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "game/player/PlayerData.h"
#include "game/weapons/WeaponTypes.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hf {
class Animator;
class AudioSource;
class CharacterController;
class GameObject;
class Services;
class VirtualCamera;
}  // namespace hf
class CrosshairProbe;
class PlayerInput;
class PlayerModel;
class Weapon;

class TPSController final : public hf::Component {
public:
    static inline hf::Event<bool> onAim{"TPSController.onAim"};
    static inline hf::Event<bool> onCanShoot{"TPSController.onCanShoot"};
    static inline hf::Event<bool> onCanChange{"TPSController.onCanChange"};

    static constexpr int AimPriority = 100;        // the aiming view's priority while aiming; 0 otherwise
    static constexpr float ChangeLock = 0.3f;      // s of a weapon change with no further switch
    static constexpr float ChangeReady = 0.2f;     // s after that before the new weapon may fire
    static constexpr float RecoilHold = 0.2f;      // s the aim point stays kicked
    static constexpr float RecoilReturn = 0.2f;    // s it takes to come back
    static constexpr float AimRayDistance = 999.f; // m
    static constexpr float AimTurnRate = 10.f;     // share of the turn to the crosshair per second
    static constexpr float TerminalVelocity = 53.f;
    static constexpr float DeathOrbitSpeed = 12.f;  // degrees/s the view circles the body after death
    static constexpr float DeathPitch = 40.f;       // degrees the view comes to look down on it

    hf::Handle<hf::VirtualCamera> _aimcam, _normcam, currentCam;
    hf::Handle<PlayerModel> playerModel;
    hf::Handle<PlayerInput> input;
    hf::Handle<hf::CharacterController> controller;
    hf::Handle<hf::Animator> animator;
    hf::Handle<hf::AudioSource> audioSource;

    float RotationSmoothTime = 0.12f;
    float SpeedChangeRate = 10.f;
    float Gravity = -15.f;
    float JumpTimeout = 0.5f;
    float FallTimeout = 0.15f;
    bool Grounded = true;
    float GroundedOffset = -0.14f;
    float GroundedRadius = 0.28f;
    std::uint32_t GroundLayers = 1u;
    hf::Handle<hf::GameObject> CameraTarget;  // its rotation is the view's
    hf::Handle<hf::GameObject> head;          // what the view looks at after death
    float TopClamp = 70.f;
    float BottomClamp = -30.f;
    float CameraAngleOverride = 0.f;
    bool LockCameraPosition = false;

    float _cameraTargetYaw = 0.f, _cameraTargetPitch = 0.f;  // degrees
    float _speed = 0.f, _animationBlend = 0.f, _targetRotation = 0.f, _rotationVelocity = 0.f, _verticalVelocity = 0.f;
    float _terminalVelocity = TerminalVelocity;
    float _jumpTimeoutDelta = 0.f, _fallTimeoutDelta = 0.f;
    float targetSpeed = 0.f;
    float sensitivity = 1.f, sensNormal = 1.f, sensAim = 0.5f;

    hf::Handle<hf::GameObject> lookPoint;  // where the aiming arms point; kicked by the recoil
    std::uint32_t aimcolledirMask = ~0u;
    hf::Handle<hf::GameObject> leftHandIk;
    hf::Handle<Weapon> currentWeapon;
    bool isReload = false, isDead = false, isChanging = false, useInteract = false;
    bool isStopped = false;  // walking and jumping held; the view still turns
    glm::vec3 startRecoilPosition{0.f};
    glm::vec2 RecoilX{0.f}, RecoilY{0.f};
    float XRecoil = 0.f, YRecoil = 0.f;  // kick waiting for the next drag, degrees
    std::vector<std::string> FootstepAudioClips;
    std::string LandingAudioClip;
    float FootstepAudioVolume = 0.5f;

    void Configure(const ControllerData& data);

    void SetLeftHandIk(hf::GameObject* hand, Weapon* weapon, glm::vec2 recoilX, glm::vec2 recoilY);
    // A usable object taken as a weapon, held by its own left-hand target.
    void SetLeftHandInteract(hf::GameObject* hand);
    void UseInteract(bool b) { useInteract = b; }
    void Armed(WeaponType type);
    void Reload(bool on);
    void Attack();
    void Death();
    // Turns the view so the screen centre points at `world`, as far as the pitch limits allow.
    void Face(const glm::vec3& world);
    // Turns the view to the yaw at the current pitch, as a warp does.
    void TurnView(float yawDegrees);

    void Inject(hf::Services& services) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    // Kept from frame to frame: the ground check and the crosshair ray run in every one.
    std::vector<hf::Collider*> ground_;
    hf::Handle<CrosshairProbe> probe_;  // on the player
    bool Aiming() const;
    void UpdateState();
    void JumpAndGravity();
    void GroundedCheck();
    void Move();
    void TurnToCrosshair();
    void CameraRotation();
    void DeathOrbit();
    void ApplyView();
    void PoseUpperBody();
    void RaiseCanShoot(bool can);
    // The arsenal follows directly; the event stays for its other listeners.
    void SetCanChange(bool can);
    void RaiseAim(bool aim);
    void PlaySound(const std::string& name);
    hf::Routine ChangeWeapon();
    hf::Routine ReturnRecoil();

    hf::Services* services_ = nullptr;
    std::optional<bool> canShoot_, aiming_;  // what the weapons were last told
    hf::RoutineId changeRoutine_ = 0, recoilRoutine_ = 0;
    hf::Tween recoilTween_;
    std::vector<hf::Subscription> subs_;
    hf::Subscription stepSub_, landSub_;
    hf::DebugState state_;
    hf::DevCommand faceCommand_;
};
