/*
 * Builds an ObjectsData from the content file, checking ranges and names while it reads, so a bad
 * entry is reported with its place in the file. FromContent reads the general limits and colours,
 * then one block per kind, then the lists and the tool settings.
 */
#include "game/placeables/ObjectsData.h"

#include "game/content/ContentFile.h"
#include "game/content/ContentNode.h"
#include "game/audio/SoundRecipes.h"

#include <algorithm>

namespace {
// The match is exact, including case. Fail must not return, because there is no kind to give back
// for an unknown name.
TypeInteractible KindOf(const ContentNode& node) {
    const std::string name = node.Text("kind");
    for (TypeInteractible t : kAllInteractibles)
        if (EnumName(t) == name) return t;
    node.Fail("kind", "names no object kind: \"" + name + "\"");
}
}  // namespace

ObjectsData ObjectsData::FromContent(const ContentFile& f) {
    ObjectsData d;
    d.startCapacity = f.Integer("startCapacity", 1, 24);
    // The lower limit is the start capacity just read: with 6 there, 6 to 64 is accepted, so the
    // maximum cannot fall below the start.
    d.maxCapasity = f.Integer("maxCapasity", d.startCapacity, 64);
    d.raycastDistance = static_cast<float>(f.Number("raycastDistance", 0.5, 100.0));
    const ContentNode look(f, "look");
    d.buildColor = look.Color("buildColor");
    d.slotNormal = look.Color("slotNormal");
    d.slotPressed = look.Color("slotPressed");
    for (TypeInteractible t : kAllInteractibles) {
        const ContentNode k(f, "kinds." + std::string(EnumName(t)));
        // The enum value is the index, here and in Of, so the values must run from 0 without
        // passing the end of kinds.
        ObjectKindData& o = d.kinds[static_cast<std::size_t>(t)];
        o.takable = f.Bool(k.path() + ".takable");
        o.usable = f.Bool(k.path() + ".usable");
        o.useInHand = f.Bool(k.path() + ".useInHand");
        o.weaponPoint = f.Bool(k.path() + ".weaponPoint");
        o.size = k.Vec3("size");
        if (o.size.x <= 0.f || o.size.y <= 0.f || o.size.z <= 0.f) k.Fail("size", "must be positive on every axis");
        o.color = k.Color("color");
        o.trim = k.Color("trim");
        o.takeRotation = k.Vec3("takeRotation");
        // Read only for kinds held like a weapon; for the others the grip stays at zero and the
        // file need not give one.
        if (o.weaponPoint) o.grip = k.Vec3("grip");
    }
    for (const ContentNode& item : ContentNode(f, "levelObjects").Items())
        d.levelObjects.push_back({KindOf(item), item.Vec3("position"), static_cast<float>(item.Number("yaw", -360.0, 360.0))});
    const ContentNode flame(f, "flamethrower");
    d.flameDamage = flame.Integer("damage", 0, 100000);
    d.flameDistance = static_cast<float>(flame.Positive("flameDistance"));
    d.startFuel = static_cast<float>(flame.Number("startFuel", 0.0, 100000.0));
    d.chainsawDamage = ContentNode(f, "chainsaw").Integer("damage", 0, 100000);
    for (const ContentNode& track : ContentNode(f, "radio").List("tracks").Items()) {
        d.radioTracks.push_back(track.AsText());
        // Checking against the known sound names here makes a misspelt track fail on loading.
        const auto& names = GameSoundNames();
        if (std::find(names.begin(), names.end(), d.radioTracks.back()) == names.end())
            track.Fail("", "names no sound of the game: \"" + d.radioTracks.back() + "\"");
    }
    for (const ContentNode& p : ContentNode(f, "fireBarrels").Items()) d.fireBarrels.push_back(p.AsVec3());
    return d;
}
