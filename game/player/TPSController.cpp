/*
 * Turns the player's input into motion, view and upper-body pose, and tells the weapons when they
 * may fire or be changed. Update picks the target speed and the view, settles jump and gravity,
 * probes the ground and then moves the body; LateUpdate turns the camera pivot and poses the head
 * and hands on the result. Weapon and health events set isReload, isChanging, isDead and the
 * waiting recoil, which the frame methods read. The view keeps its own yaw and pitch, apart from
 * the body's, and movement is steered relative to the camera.
 */
#include "game/player/TPSController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/player/AimRay.h"
#include "game/audio/GameSounds.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerInput.h"
#include "game/player/PlayerModel.h"
#include "game/weapons/Weapon.h"
#include "game/core/CrosshairProbe.h"
#include "game/weapons/WeaponManager.h"
#include "game/weapons/WeaponModel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float kSpeedOffset = 0.1f;  // m/s within which the speed snaps to the target

// -180..180
float DeltaAngle(float from, float to) {
    // fmod leaves a value strictly between -360 and 360, so one correction is enough. From 350 to
    // 10 it gives -340, which becomes 20: the short way through zero.
    float d = std::fmod(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return d;
}

// A critically damped spring towards `target`, taking the shorter way round.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
    if (dt <= 0.f) return current;
    // The target is moved next to the current angle, so it may leave 0..360: from 350 towards 10
    // the spring runs to 370.
    target = current + DeltaAngle(current, target);
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step has passed the target, from either side. The angle then stops on the
    // target and loses its velocity, so a long frame cannot make it swing back and forth.
    if ((target - current > 0.f) == (output > target)) {
        output = target;
        velocity = 0.f;
    }
    return output;
}

// Wraps once each way, as the view angles only ever step a little past a turn.
float WrapOnce(float angle) {
    if (angle < -360.f) angle += 360.f;
    if (angle > 360.f) angle -= 360.f;
    return angle;
}

// Start needs this for the pivot's pitch: a view 10 degrees up may read as 350, which ApplyView's
// clamp would push to the lower limit of the view instead of leaving it at -10.
float Signed(float degrees) { return degrees > 180.f ? degrees - 360.f : degrees; }

// No weapon, or one without a model, counts as ranged, so Armed shows the ranged layer for empty
// hands.
WeaponType TypeOf(const Weapon* weapon) {
    const WeaponModel* model = weapon ? weapon->weaponModel.Get() : nullptr;
    return model ? model->weaponType : WeaponType::range;
}

}  // namespace

// Has to run before Start, which copies JumpTimeout and FallTimeout into the running countdowns.
void TPSController::Configure(const ControllerData& data) {
    RotationSmoothTime = data.rotationSmoothTime;
    SpeedChangeRate = data.speedChangeRate;
    Gravity = data.gravity;
    JumpTimeout = data.jumpTimeout;
    FallTimeout = data.fallTimeout;
    GroundedOffset = data.groundedOffset;
    GroundedRadius = data.groundedRadius;
    GroundLayers = data.groundLayers;
    aimcolledirMask = data.aimLayers;
    TopClamp = data.topClamp;
    BottomClamp = data.bottomClamp;
    CameraAngleOverride = data.cameraAngleOverride;
    LockCameraPosition = data.lockCameraPosition;
    sensNormal = data.sensNormal;
    sensAim = data.sensAim;
    FootstepAudioClips = data.footstepClips;
    LandingAudioClip = data.landingClip;
    FootstepAudioVolume = data.footstepVolume;
}

void TPSController::Inject(hf::Services& services) { services_ = &services; }

void TPSController::Awake() {
    hf::GameObject& o = gameObject();
    // References that are already set are kept; the lookups fill the empty ones from the same
    // object.
    if (!playerModel) playerModel = o.GetComponent<PlayerModel>();
    if (!input) input = o.GetComponent<PlayerInput>();
    if (!controller) controller = o.GetComponent<hf::CharacterController>();
    if (!animator) animator = o.GetComponent<hf::Animator>();
    if (!audioSource) audioSource = o.GetComponent<hf::AudioSource>();
    // The rest position that ReturnRecoil goes back to, so lookPoint must be set, and not yet
    // kicked, when Awake runs.
    if (auto* point = lookPoint.Get()) startRecoilPosition = point->transform().localPosition;
    subs_.push_back(WeaponManager::onSetLeftHand.Subscribe(
        [this](hf::GameObject* hand, Weapon* weapon, glm::vec2 x, glm::vec2 y) { SetLeftHandIk(hand, weapon, x, y); }));
    subs_.push_back(Weapon::onReload.Subscribe([this](bool on) { Reload(on); }));
    subs_.push_back(Weapon::onAttack.Subscribe([this] { Attack(); }));
    subs_.push_back(PlayerHealth::onDeath.Subscribe([this] { Death(); }));
}

void TPSController::Start() {
    if (auto* target = CameraTarget.Get()) {
        const glm::vec3 e = target->transform().eulerAngles();
        _cameraTargetYaw = e.y;
        _cameraTargetPitch = Signed(e.x);
    }
    _jumpTimeoutDelta = JumpTimeout;
    _fallTimeoutDelta = FallTimeout;
    currentCam = _normcam;

    // The views drive a rig that carries the main camera, so the camera's own shake still shows
    // on top of them.
    if (hf::Camera* camera = hf::Camera::main(); camera && !camera->gameObject().GetComponentInParent<hf::CameraBrain>()) {
        hf::Transform& cam = camera->transform();
        auto* rig = cam.gameObject().scene().CreateGameObject("CameraRig");
        // The rig takes the camera's pose before the camera goes under it, so the two coincide at
        // the moment of parenting.
        rig->transform().SetPosition(cam.position());
        rig->transform().SetRotation(cam.rotation());
        rig->AddComponent<hf::CameraBrain>();
        cam.SetParent(&rig->transform(), true);
    }

    if (auto* a = animator.Get()) {
        stepSub_ = a->AddEventListener(PlayerAnimation::FootstepEvent, [this](const hf::AnimationEvent& e) {
            // Both clips of a cross-fade pass their steps; only the one that shows more is heard.
            const hf::Animator* anim = animator.Get();
            if (!anim || FootstepAudioClips.empty()) return;
            const hf::AnimatorLayerPlayback p = anim->GetLayerPlayback(0);
            // The current clip counts with `blend` and the previous one with the rest. At a blend
            // of 0.7 the new clip's step is heard and the old one's, at 0.3, is not; at exactly
            // 0.5 both stay silent.
            const float weight = p.clip && p.clip->name == e.stringParameter ? p.blend
                                 : p.previousClip && p.previousClip->name == e.stringParameter ? 1.f - p.blend
                                                                                                  : 0.f;
            if (weight > 0.5f)
                PlaySound(FootstepAudioClips[static_cast<std::size_t>(hf::Random::Range(0, static_cast<int>(FootstepAudioClips.size())))]);
        });
    }

    state_ = hf::DebugState("TPSController", [this] {
        const PlayerInput* in = input.Get();
        return nlohmann::json{{"yaw", _cameraTargetYaw},   {"pitch", _cameraTargetPitch},
                              {"Grounded", Grounded},      {"speed", _speed},
                              {"aim", in && in->aim},      {"crouch", in && in->crouch},
                              {"view", currentCam == _aimcam ? "aim" : "normal"},
                              {"isReload", isReload},      {"isChanging", isChanging},
                              {"isDead", isDead},          {"isStopped", isStopped}};
    });
    faceCommand_ = hf::DevCommand("sim.face", [this](const std::vector<hf::CommandArg>& args, std::string& error) {
        if (args.size() != 3) {
            error = "usage: face X Y Z";
            return false;
        }
        double v[3];
        for (std::size_t i = 0; i < 3; ++i)
            if (!hf::ArgNumber(args, i, v[i], error)) return false;
        Face({static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])});
        return true;
    });
}

bool TPSController::Aiming() const {
    const PlayerInput* in = input.Get();
    return in && in->aim && !isReload && !isDead && !isChanging;
}

// UpdateState comes first because Move uses the target speed it picks. JumpAndGravity still sees
// the ground result of the previous frame, and Move then applies the vertical speed it leaves.
// After death Move is skipped, so input no longer carries the body.
void TPSController::Update() {
    if (!isDead) UpdateState();
    JumpAndGravity();
    GroundedCheck();
    if (!isDead) Move();
    else if (auto* cam = currentCam.Get()) cam->lookAt = head;
}

// Runs after the body has moved. The pivot is turned before the pose is set, because the look
// point hangs under it and its world position has to be this frame's.
void TPSController::LateUpdate() {
    if (!isDead) CameraRotation();
    else DeathOrbit();
    PoseUpperBody();
}

void TPSController::UpdateState() {
    PlayerInput* in = input.Get();
    const PlayerModel* model = playerModel.Get();
    hf::Animator* anim = animator.Get();
    if (!in || !model) return;
    // Crouching beats sprinting when both are held.
    targetSpeed = in->sprint && !in->crouch ? model->sprintSpeed : in->crouch ? model->crouchSpeed : model->moveSpeed;
    hf::VirtualCamera* aimView = _aimcam.Get();
    // A reload leaves the aiming view even with aim held, yet the animator's flag and onAim keep
    // following the button. The view comes back by itself once isReload clears.
    if (!in->aim || isReload) {
        RaiseCanShoot(false);
        if (anim) anim->SetBool("Aim", in->aim);
        if (aimView) aimView->priority = 0;
        currentCam = _normcam;
        sensitivity = sensNormal;
    } else {
        // A weapon being changed waits for its change to end before it fires.
        RaiseCanShoot(!isChanging);
        // Aiming replaces the speed chosen above, so sprint and crouch do not change the pace
        // while it lasts.
        targetSpeed = model->moveSpeed;
        if (anim) anim->SetBool("Aim", true);
        if (aimView) aimView->priority = AimPriority;
        currentCam = _aimcam;
        sensitivity = sensAim;
        TurnToCrosshair();
    }
    RaiseAim(in->aim);
}

// Listeners keep the flag, so it goes out when it changes; a raise every frame would only flood
// the simulator's trace.
void TPSController::RaiseCanShoot(bool can) {
    if (canShoot_ == can) return;
    canShoot_ = can;
    onCanShoot.Raise(can);
    if (auto* arsenal = WeaponManager::Instance()) arsenal->ReadyToShoot(can);
}

// Unlike RaiseCanShoot this does not filter repeats: each call reaches the listeners and the
// weapon manager.
void TPSController::SetCanChange(bool can) {
    onCanChange.Raise(can);
    if (auto* arsenal = WeaponManager::Instance()) arsenal->CanChange(can);
}

void TPSController::RaiseAim(bool aim) {
    if (aiming_ == aim) return;
    aiming_ = aim;
    onAim.Raise(aim);
}

void TPSController::JumpAndGravity() {
    PlayerInput* in = input.Get();
    hf::Animator* anim = animator.Get();
    const float dt = hf::Time::Current().deltaTime;
    if (Grounded) {
        _fallTimeoutDelta = FallTimeout;
        if (anim) {
            anim->SetBool("Jump", false);
            anim->SetBool("FreeFall", false);
        }
        // A small downward speed instead of zero keeps pressing the body onto the ground, and
        // stops gravity from piling up while it stands.
        if (_verticalVelocity < 0.f) _verticalVelocity = -2.f;
        if (in && in->jump && !isStopped && _jumpTimeoutDelta <= 0.f) {
            const float height = playerModel ? playerModel->jumpHeigths : 0.f;
            // The take-off speed that just reaches the height, from v² = 2gh. A height of 1.2
            // under a Gravity of -15 gives the root of 36, so 6 m/s. Gravity must be negative, or
            // the root has no real value.
            _verticalVelocity = std::sqrt(height * -2.f * Gravity);
            if (anim) anim->SetBool("Jump", true);
        }
        if (_jumpTimeoutDelta >= 0.f) _jumpTimeoutDelta -= dt;
    } else {
        // Refilled throughout the air time and counted down on the ground, so the pause between
        // jumps is measured from landing.
        _jumpTimeoutDelta = JumpTimeout;
        // A drop shorter than FallTimeout, such as a stair step, ends before the falling pose is
        // shown.
        if (_fallTimeoutDelta >= 0.f) _fallTimeoutDelta -= dt;
        else if (anim) anim->SetBool("FreeFall", true);
        // A press made in the air is dropped, otherwise it would wait and fire after landing.
        if (in) in->jump = false;
    }
    if (_verticalVelocity < _terminalVelocity) _verticalVelocity += Gravity * dt;
}

void TPSController::GroundedCheck() {
    const glm::vec3 feet = transform().position();
    // A positive offset lowers the probe below the feet and a negative one raises it: -0.1 puts
    // its centre 0.1 above them.
    const glm::vec3 probe{feet.x, feet.y - GroundedOffset, feet.z};
    const bool wasGrounded = Grounded;
    Grounded = false;
    hf::Physics::OverlapSphere(probe, GroundedRadius, ground_, GroundLayers, hf::QueryTriggerInteraction::Ignore);
    // The player's own colliders can lie inside the probe; counting them would report ground in
    // mid-air.
    for (const hf::Collider* c : ground_)
        if (!c->transform().IsPartOf(transform())) Grounded = true;
    if (Grounded && !wasGrounded && !LandingAudioClip.empty()) PlaySound(LandingAudioClip);
    if (auto* anim = animator.Get()) anim->SetBool("Grounded", Grounded);
}

void TPSController::Move() {
    PlayerInput* in = input.Get();
    hf::CharacterController* body = controller.Get();
    if (!in || !body) return;
    const float dt = hf::Time::Current().deltaTime;
    const bool moving = !isStopped && in->move != glm::vec2(0.f);
    if (!moving) targetSpeed = 0.f;

    const glm::vec3 velocity = body->velocity();
    // Starts from the horizontal speed the controller reports, not from the speed asked for last
    // frame, so a body held up by a wall has to pick up speed again.
    const float now = glm::length(glm::vec2(velocity.x, velocity.z));
    // The share of the gap closed this frame. With a SpeedChangeRate of 10 and a dt of 0.02 it is
    // 0.2, so 2 m/s heading for 6 becomes 2.8. The clamp keeps a long frame from overshooting.
    const float rate = std::clamp(dt * SpeedChangeRate, 0.f, 1.f);
    if (now < targetSpeed - kSpeedOffset || now > targetSpeed + kSpeedOffset) {
        // Rounded to millimetres per second (halves to even), so the speed settles exactly.
        _speed = std::nearbyint((now + (targetSpeed - now) * rate) * 1000.f) / 1000.f;
    } else {
        _speed = targetSpeed;
    }
    // Held in place at once, not eased out of the speed it had.
    if (isStopped) _speed = _animationBlend = 0.f;
    _animationBlend += (targetSpeed - _animationBlend) * rate;
    if (_animationBlend < 0.01f) _animationBlend = 0.f;

    if (moving) {
        const hf::Camera* camera = hf::Camera::main();
        const float cameraYaw = camera ? camera->transform().eulerAngles().y : 0.f;
        // The stick's angle is measured from straight ahead: (0, 1) is 0 degrees and (1, 0) is 90.
        // With the camera at 30 degrees, a push to the right heads for 120.
        _targetRotation = glm::degrees(std::atan2(in->move.x, in->move.y)) + cameraYaw;
        const float yaw = SmoothDampAngle(transform().eulerAngles().y, _targetRotation, _rotationVelocity, RotationSmoothTime, dt);
        // While aiming, TurnToCrosshair owns the body's yaw. The travel direction below still
        // follows the stick, so the player can sidestep and back away while facing the target.
        if (!in->aim || isReload) transform().SetEulerAngles({0.f, yaw, 0.f});
    }
    // Without input _targetRotation keeps its last value, so the remaining speed runs out in the
    // direction the player was going.
    const glm::vec3 direction = hf::Transform::FromEuler({0.f, _targetRotation, 0.f}) * glm::vec3(0.f, 0.f, 1.f);
    body->Move(direction * (_speed * dt) + glm::vec3(0.f, _verticalVelocity * dt, 0.f));

    if (auto* anim = animator.Get()) {
        anim->SetBool("Crouch", in->crouch);
        anim->SetFloat("Speed", _animationBlend);
        anim->SetFloat("MotionSpeed", 1.f);
    }
}

void TPSController::TurnToCrosshair() {
    if (!probe_) probe_ = gameObject().GetComponent<CrosshairProbe>();
    const CrosshairView* view = probe_ ? probe_->View() : nullptr;
    if (!view) return;
    hf::RaycastHit hit;
    // Into the empty sky the body turns to the world's origin.
    glm::vec3 point = AimRaycast(view->ray, AimRayDistance, aimcolledirMask, gameObject(), nullptr, hit) ? hit.point : glm::vec3(0.f);
    const glm::vec3 position = transform().position();
    // Levelled with the body, so a target above or below turns the player without tilting it.
    point.y = position.y;
    const glm::vec3 to = point - position;
    if (glm::length(to) < 1e-4f) return;
    glm::vec3 forward = transform().forward();
    forward.y = 0.f;
    forward = glm::mix(forward, glm::normalize(to), std::clamp(hf::Time::Current().deltaTime * AimTurnRate, 0.f, 1.f));
    // The blended vector needs no normalizing, as atan2 uses its direction alone. It can vanish,
    // though: with the target straight behind and a share of 0.5 the two halves cancel, and the
    // yaw is then left as it is for this frame.
    if (glm::length(forward) < 1e-4f) return;
    transform().SetEulerAngles({0.f, glm::degrees(std::atan2(forward.x, forward.z)), 0.f});
}

void TPSController::CameraRotation() {
    const PlayerInput* in = input.Get();
    // The squared length is tested against 0.01, so drags shorter than 0.1 turn nothing and leave
    // a waiting kick where it is.
    const glm::vec2 look = in ? in->look : glm::vec2(0.f);
    // A kick reaches the view with the next drag.
    if (glm::dot(look, look) >= 0.01f && !LockCameraPosition) {
        const float dt = hf::Time::Current().deltaTime;
        _cameraTargetYaw += look.x * dt * sensitivity + XRecoil;
        // A larger pitch looks further down, so a positive YRecoil is subtracted to lift the view.
        // It counts double: 0.5 raises it by one degree.
        _cameraTargetPitch += look.y * dt * sensitivity - 2.f * YRecoil;
        XRecoil = YRecoil = 0.f;
    }
    // Applied even without a drag: the pivot hangs under the body and would otherwise turn along
    // with it.
    ApplyView();
}

// The view circles the body slowly, looking down on it, instead of leaving it.
void TPSController::DeathOrbit() {
    const float dt = hf::Time::Current().deltaTime;
    _cameraTargetYaw += DeathOrbitSpeed * dt;
    // Closes a share dt of the remaining gap: 30 degrees away at a dt of 0.02, the pitch moves by
    // 0.6. The steps shrink as it nears DeathPitch.
    _cameraTargetPitch += (DeathPitch - _cameraTargetPitch) * std::clamp(dt, 0.f, 1.f);
    ApplyView();
}

void TPSController::ApplyView() {
    _cameraTargetYaw = WrapOnce(_cameraTargetYaw);
    // The limits hold for the pitch before CameraAngleOverride is added, so the pivot itself may
    // pass them by that amount. BottomClamp must not exceed TopClamp, as std::clamp requires.
    _cameraTargetPitch = std::clamp(WrapOnce(_cameraTargetPitch), BottomClamp, TopClamp);
    if (auto* target = CameraTarget.Get())
        target->transform().SetRotation(hf::Transform::FromEuler({_cameraTargetPitch + CameraAngleOverride, _cameraTargetYaw, 0.f}));
}

void TPSController::PoseUpperBody() {
    hf::Animator* anim = animator.Get();
    if (!anim) return;
    const PlayerInput* in = input.Get();
    const Weapon* weapon = currentWeapon.Get();
    // The aiming arms and head take the spine's part: they turn onto the aim point.
    const hf::GameObject* point = lookPoint.Get();
    const bool lookAt = !isDead && in && in->aim && !isReload && point && (weapon || useInteract);
    if (lookAt) anim->SetLookAtPosition(point->transform().position());
    anim->SetLookAtWeight(lookAt ? 1.f : 0.f);

    const hf::GameObject* hand = nullptr;
    if (!isDead && !isChanging) {
        // A reload or a melee weapon leaves the left hand to the animation. While useInteract is
        // on, the hand set by SetLeftHandInteract overrides the weapon's own grip.
        if (weapon && TypeOf(weapon) == WeaponType::range && !isReload) hand = weapon->LeftIk.Get();
        if (useInteract && leftHandIk) hand = leftHandIk.Get();
    }
    if (hand) anim->SetIKPosition(hf::AvatarIKGoal::LeftHand, hand->transform().position());
    anim->SetIKPositionWeight(hf::AvatarIKGoal::LeftHand, hand ? 1.f : 0.f);
}

void TPSController::SetLeftHandIk(hf::GameObject* hand, Weapon* weapon, glm::vec2 recoilX, glm::vec2 recoilY) {
    RecoilX = recoilX;
    RecoilY = recoilY;
    RaiseCanShoot(false);
    if (auto* anim = animator.Get()) anim->SetTrigger("ChangeWeapon");
    isChanging = true;
    // A change still running is stopped first, or its end would clear isChanging in the middle of
    // the new one.
    if (changeRoutine_) StopRoutine(changeRoutine_);
    changeRoutine_ = StartRoutine(ChangeWeapon());
    if (isDead) return;
    currentWeapon = weapon;
    leftHandIk = TypeOf(weapon) == WeaponType::range ? hand : nullptr;
    Armed(TypeOf(weapon));
}

// Goes through the same lock as a weapon change but leaves currentWeapon alone, so the weapon's
// grip and type are there again afterwards.
void TPSController::SetLeftHandInteract(hf::GameObject* hand) {
    RaiseCanShoot(false);
    if (auto* anim = animator.Get()) anim->SetTrigger("ChangeWeapon");
    isChanging = true;
    if (changeRoutine_) StopRoutine(changeRoutine_);
    changeRoutine_ = StartRoutine(ChangeWeapon());
    leftHandIk = hand;
    Armed(WeaponType::range);
}

// Opens in two stages: after ChangeLock another change is allowed, and after a further ChangeReady
// the weapon may fire. With 0.5 and 0.3 that would be at 0.5 and 0.8 seconds.
hf::Routine TPSController::ChangeWeapon() {
    SetCanChange(false);
    co_await hf::WaitSeconds(ChangeLock);
    SetCanChange(true);
    co_await hf::WaitSeconds(ChangeReady);
    // Cleared before Aiming is asked, since Aiming is false while it is set. If aim is still held,
    // firing is allowed again right here.
    isChanging = false;
    changeRoutine_ = 0;
    RaiseCanShoot(Aiming());
}

void TPSController::Armed(WeaponType type) {
    hf::Animator* anim = animator.Get();
    if (isDead || !anim) return;
    const bool ranged = type == WeaponType::range;
    anim->SetLayerWeight(PlayerAnimation::RangedLayer, ranged ? 1.f : 0.f);
    anim->SetLayerWeight(PlayerAnimation::MeleeLayer, ranged ? 0.f : 1.f);
}

void TPSController::Reload(bool on) {
    hf::Animator* anim = animator.Get();
    // Set before the animator is checked, so firing and the aiming view obey the reload even
    // without one.
    isReload = on;
    if (!on) {
        SetCanChange(true);
        Armed(TypeOf(currentWeapon.Get()));
        return;
    }
    SetCanChange(false);
    if (!anim) return;
    anim->SetLayerWeight(PlayerAnimation::RangedLayer, 0.f);
    anim->SetLayerWeight(PlayerAnimation::MeleeLayer, 0.f);
    // The reload pose lasts as long as the weapon's reload.
    if (const Weapon* weapon = currentWeapon.Get(); weapon && weapon->weaponModel && weapon->weaponModel->reloadDelay > 0.f)
        anim->SetClipOverride(PlayerAnimation::ReloadClip, PlayerAnimation::ReloadMotion(weapon->weaponModel->reloadDelay));
    // Triggered after the override, so the reload starts on the clip of the right length. Without
    // a positive reloadDelay the clip set before stays in use.
    anim->SetTrigger("Reload");
}

void TPSController::Attack() {
    if (auto* anim = animator.Get()) anim->SetTrigger("Attack");
    // The view's kick is replaced, not added up: several shots between two drags move the view by
    // the last one alone.
    XRecoil = hf::Random::Range(RecoilX.x, RecoilX.y);
    YRecoil = hf::Random::Range(RecoilY.x, RecoilY.y);
    hf::GameObject* point = lookPoint.Get();
    if (!point) return;
    // Here the kicks do add up, each by half: 0.4 shifts the look point by 0.2, and quick shots
    // push it further from its rest position.
    point->transform().localPosition += glm::vec3(XRecoil / 2.f, YRecoil / 2.f, 0.f);
    // Both the return under way and the pending one are stopped, so the point does not slide back
    // against the new kick and the hold is counted from the last shot.
    recoilTween_.Kill();
    if (recoilRoutine_) StopRoutine(recoilRoutine_);
    recoilRoutine_ = StartRoutine(ReturnRecoil());
}

hf::Routine TPSController::ReturnRecoil() {
    co_await hf::WaitSeconds(RecoilHold);
    recoilRoutine_ = 0;
    // Returns to the position saved in Awake instead of undoing the kicks one by one, so no drift
    // is left after a burst.
    if (auto* point = lookPoint.Get())
        recoilTween_ = hf::Tweens::MoveLocal(point->transform(), startRecoilPosition, RecoilReturn, {.ease = hf::Ease::Linear});
}

void TPSController::Death() {
    isDead = true;
    // The wide view shows the fall; the aiming one would sit on the shoulder of the body.
    if (auto* aimView = _aimcam.Get()) aimView->priority = 0;
    // Update no longer calls UpdateState once isDead is set, so the switch back to the normal view
    // has to be made here.
    currentCam = _normcam;
    hf::Animator* anim = animator.Get();
    if (!anim) return;
    anim->SetTrigger("Death");
    // The upper layers are taken out so that they do not cover the fall.
    for (int layer : {PlayerAnimation::RangedLayer, PlayerAnimation::MeleeLayer, PlayerAnimation::ActionLayer})
        anim->SetLayerWeight(layer, 0.f);
}

void TPSController::Face(const glm::vec3& world) {
    const hf::GameObject* target = CameraTarget.Get();
    if (!target) return;
    const glm::vec3 v = world - target->transform().position();
    // The centre of the screen looks along the pivot's forward from over its shoulder, so the
    // point must lie on that line: in the pivot's turned frame it sits at (sx, sy, k).
    glm::vec2 shoulder{0.f};
    if (const hf::VirtualCamera* view = currentCam.Get()) shoulder = {view->shoulderOffset.x, view->shoulderOffset.y};
    float k2 = glm::dot(v, v) - glm::dot(shoulder, shoulder);
    // A point nearer to the pivot than the shoulder offset cannot lie on the line of view. The
    // offset is then ignored and the pivot itself is aimed; a point on the pivot gives no
    // direction, so nothing changes.
    if (k2 <= 1e-4f) {
        shoulder = glm::vec2(0.f);
        k2 = glm::dot(v, v);
        if (k2 <= 1e-8f) return;
    }
    // From |v|² = sx² + sy² + k². A shoulder of (3, 0) and a point 5 straight ahead give k = 4 and
    // a yaw of -36.9 degrees: the pivot turns left so that the line from its right shoulder meets
    // the point.
    const float k = std::sqrt(k2);
    const float a = std::sqrt(shoulder.y * shoulder.y + k2);
    // Solves v.y = sy·cos(pitch) - k·sin(pitch), written as a·cos(pitch + atan2(k, sy)). The clamp
    // guards acos against rounding just past 1.
    const float pitch = std::acos(std::clamp(v.y / a, -1.f, 1.f)) - std::atan2(k, shoulder.y);
    const float ahead = shoulder.y * std::sin(pitch) + k * std::cos(pitch);
    const float yaw = std::atan2(v.x, v.z) - std::atan2(shoulder.x, ahead);
    _cameraTargetYaw = glm::degrees(yaw);
    // The override is taken off here because it is added again when the pivot is turned. A point
    // too steep for the limits is faced in yaw but not reached in pitch.
    _cameraTargetPitch = std::clamp(glm::degrees(pitch) - CameraAngleOverride, BottomClamp, TopClamp);
    XRecoil = YRecoil = 0.f;
    if (auto* t = CameraTarget.Get())
        t->transform().SetRotation(hf::Transform::FromEuler({_cameraTargetPitch + CameraAngleOverride, _cameraTargetYaw, 0.f}));
}

// Keeps the pitch and drops a waiting kick, which would otherwise turn the new heading at the next
// drag. The pivot is turned at once, without waiting for LateUpdate.
void TPSController::TurnView(float yawDegrees) {
    _cameraTargetYaw = WrapOnce(yawDegrees);
    XRecoil = YRecoil = 0.f;
    if (auto* t = CameraTarget.Get())
        t->transform().SetRotation(hf::Transform::FromEuler({_cameraTargetPitch + CameraAngleOverride, _cameraTargetYaw, 0.f}));
}

// Footsteps and landings share the footstep volume. Without an audio source or a sound of that
// name it stays silent.
void TPSController::PlaySound(const std::string& name) {
    hf::AudioSource* source = audioSource.Get();
    if (!source) return;
    if (auto clip = FindSound(services_, name)) source->PlayOneShot(std::move(clip), FootstepAudioVolume);
}
