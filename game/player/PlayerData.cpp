/*
 * Builds the player's tuning from the content file, checking numbers against ranges and words
 * against known names as they are read. The order matters where one field limits another: the
 * body's radius comes before its height, the height before the camera pivot, and the layer masks
 * before the player's layer. A bad value goes to Fail, which must not return, since the code after
 * it uses the value as valid.
 */
#include "game/player/PlayerData.h"

#include "game/audio/SoundRecipes.h"
#include "game/content/ContentFile.h"
#include "game/content/ContentNode.h"

#include <algorithm>

namespace {

// A list of layer numbers, as the mask of those layers.
std::uint32_t Layers(const ContentFile& f, const std::string& field) {
    const auto& n = f.Node(field);
    if (!n.is_array()) f.Fail(field, "must be a list of layer numbers");
    std::uint32_t mask = 0;
    for (const auto& layer : n) {
        if (!layer.is_number_integer() || layer.get<int>() < 0 || layer.get<int>() > 31)
            f.Fail(field, "must hold layer numbers from 0 to 31");
        // Layers 0 and 3 give 1 | 8 = 9. The check above keeps the shift inside the 32 bits, and
        // an empty list gives 0, no layer at all.
        mask |= 1u << layer.get<int>();
    }
    return mask;
}

// Checking the name while loading reports an unknown sound together with its field, before
// anything tries to play it.
std::string Sound(const ContentFile& f, const std::string& field, const nlohmann::json& n) {
    const auto& names = GameSoundNames();
    if (!n.is_string() || std::find(names.begin(), names.end(), n.get<std::string>()) == names.end())
        f.Fail(field, "must name one of the game's sounds (got " + n.dump() + ")");
    return n.get<std::string>();
}

ViewData View(const ContentFile& f, const std::string& name) {
    const ContentNode v = ContentNode(f, "views").Child(name);
    ViewData d;
    d.shoulderOffset = v.Vec3("shoulderOffset");
    d.distance = static_cast<float>(v.Number("distance", 0.5, 20.0));
    d.fieldOfView = static_cast<float>(v.Number("fieldOfView", 10.0, 120.0));
    return d;
}

}  // namespace

PlayerData PlayerData::FromContent(const ContentFile& f) {
    PlayerData d;
    d.moveSpeed = static_cast<float>(f.Positive("moveSpeed", 50.0));
    d.crouchSpeed = static_cast<float>(f.Positive("crouchSpeed", 50.0));
    d.sprintSpeed = static_cast<float>(f.Positive("sprintSpeed", 50.0));
    d.jumpHeights = static_cast<float>(f.Positive("jumpHeights", 20.0));
    d.startHealth = f.Integer("startHealth", 1, 100000);
    d.bodyRadius = static_cast<float>(f.Number("body.radius", 0.1, 1.0));
    // The capsule needs its two half-spheres.
    d.bodyHeight = static_cast<float>(f.Number("body.height", 2.0 * d.bodyRadius, 4.0));
    d.pickupRadius = static_cast<float>(f.Positive("pickupRadius", 50.0));
    d.interactDistance = static_cast<float>(f.Positive("interactDistance", 100.0));
    d.cameraShake.duration = static_cast<float>(f.Positive("cameraShake.duration"));
    d.cameraShake.stretch = static_cast<float>(f.Number("cameraShake.stretch", 0.0, 5.0));
    d.cameraShake.vibrato = f.Integer("cameraShake.vibrato", 1, 100);
    d.cameraShake.randomlessl = static_cast<float>(f.Number("cameraShake.randomlessl", 0.0, 180.0));

    ControllerData& c = d.controller;
    c.rotationSmoothTime = static_cast<float>(f.Positive("controller.rotationSmoothTime"));
    c.speedChangeRate = static_cast<float>(f.Positive("controller.speedChangeRate"));
    // Gravity has to point down, so zero and positive values are refused.
    c.gravity = static_cast<float>(f.Number("controller.gravity", -100.0, -0.1));
    c.jumpTimeout = static_cast<float>(f.Number("controller.jumpTimeout", 0.0, 10.0));
    c.fallTimeout = static_cast<float>(f.Number("controller.fallTimeout", 0.0, 10.0));
    c.groundedOffset = static_cast<float>(f.Number("controller.groundedOffset", -1.0, 1.0));
    c.groundedRadius = static_cast<float>(f.Positive("controller.groundedRadius"));
    c.groundLayers = Layers(f, "controller.groundLayers");
    c.aimLayers = Layers(f, "controller.aimLayers");
    c.playerLayer = f.Integer("controller.playerLayer", 0, 31);
    // The shift brings the player's own bit to the lowest place: with a mask of 9 and layer 3, 9
    // >> 3 = 1 and the file is refused. Otherwise the ground probe could take the player's own
    // body for ground.
    if ((c.groundLayers >> c.playerLayer) & 1u) f.Fail("controller.playerLayer", "must not be one of the groundLayers");
    // The two pitch limits meet at 0, so the lowest can't pass the highest and a level view is
    // always allowed. Stopping at 89 degrees keeps the clamped pitch short of the vertical.
    c.bottomClamp = static_cast<float>(f.Number("controller.bottomClamp", -89.0, 0.0));
    c.topClamp = static_cast<float>(f.Number("controller.topClamp", 0.0, 89.0));
    c.cameraAngleOverride = static_cast<float>(f.Number("controller.cameraAngleOverride", -45.0, 45.0));
    c.lockCameraPosition = f.Bool("controller.lockCameraPosition");
    c.sensNormal = static_cast<float>(f.Positive("controller.sensNormal"));
    c.sensAim = static_cast<float>(f.Positive("controller.sensAim"));
    // The upper limit follows the body: a height of 1.8 m allows a pivot up to 2.8 m.
    c.cameraTargetHeight = static_cast<float>(f.Number("controller.cameraTargetHeight", 0.1, d.bodyHeight + 1.0));
    c.lookPointDistance = static_cast<float>(f.Positive("controller.lookPointDistance"));
    const auto& steps = f.Node("controller.footstepClips");
    if (!steps.is_array()) f.Fail("controller.footstepClips", "must be a list of sounds");
    // An empty list is accepted; each entry must pass the same name check as the landing sound.
    for (const auto& step : steps) c.footstepClips.push_back(Sound(f, "controller.footstepClips", step));
    c.landingClip = Sound(f, "controller.landingClip", f.Node("controller.landingClip"));
    c.footstepVolume = static_cast<float>(f.Number("controller.footstepVolume", 0.0, 1.0));

    d.normalView = View(f, "normal");
    d.aimView = View(f, "aim");
    d.viewBlend = static_cast<float>(f.Number("views.blend", 0.0, 5.0));

    d.input.touchLimit = f.Integer("input.touchLimit", 1, 20);
    const std::string mode = f.Text("input.touchDetectMode");
    const auto parsed = ParseTouchDetectMode(mode);
    // An unknown word gives an empty result, so this check must come before the value is read
    // below.
    if (!parsed) f.Fail("input.touchDetectMode", "must be FirstTouch, LastTouch or All (got " + mode + ")");
    d.input.touchDetectMode = *parsed;
    d.input.gamepadLookSpeed = static_cast<float>(f.Number("input.gamepadLookSpeed", 0.0, 1000.0));
    return d;
}
