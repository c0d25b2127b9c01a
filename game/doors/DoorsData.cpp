/*
 * Builds a DoorsData from the content file in one pass: sounds, message settings, buildings, then
 * keys. Numbers are read with their permitted ranges, and sound names are checked against the
 * game's own list, so a wrong entry is reported against its field while loading rather than when a
 * door is used. Buildings and keys keep their order in the file.
 */
#include "game/doors/DoorsData.h"

#include "game/audio/SoundRecipes.h"
#include "game/content/ContentFile.h"
#include "game/content/ContentNode.h"

#include <algorithm>

namespace {
// The match is exact, including case, and a failure quotes the name that was found.
std::string Sound(const ContentNode& node, const std::string& field) {
    const std::string name = node.Text(field);
    const auto& names = GameSoundNames();
    if (std::find(names.begin(), names.end(), name) == names.end())
        node.Fail(field, "must name one of the game's sounds (got " + name + ")");
    return name;
}
}  // namespace

DoorsData DoorsData::FromContent(const ContentFile& f) {
    DoorsData d;
    const ContentNode sounds(f, "sounds");
    d.openClip = Sound(sounds, "open");
    d.closeClip = Sound(sounds, "close");
    d.unlockClip = Sound(sounds, "unlock");
    d.lockedClip = Sound(sounds, "locked");
    d.takeClip = Sound(sounds, "take");
    d.keyIcon = f.Text("keyIcon");
    d.messageSeconds = static_cast<float>(f.Number("messageSeconds", 0.5, 30.0));
    for (const ContentNode& b : ContentNode(f, "buildings").Items()) {
        Building building;
        building.name = b.Text("name");
        // Only keys 0 to 19 are kept in the store, so a door beyond them could never be opened.
        building.doorID = b.Integer("doorID", 0, Key::MaxId);
        building.locked = b.Bool("locked");
        building.center = b.Vec2("center");
        building.size = b.Vec3("size");
        building.wallColor = b.Color("wallColor");
        building.roofColor = b.Color("roofColor");
        // Without this entry both numbers stay 0 and nothing waits inside. With 5 coins at an
        // amount of 10, the building holds 50.
        if (b.Has("bounty")) {
            const ContentNode bounty = b.Child("bounty");
            building.bountyCoins = bounty.Integer("coins", 0, 20);
            building.bountyAmount = bounty.Integer("amount", 1, 10000);
        }
        d.buildings.push_back(building);
    }
    for (const ContentNode& k : ContentNode(f, "keys").Items()) {
        LyingKey lying;
        lying.key.id = k.Integer("id", 0, Key::MaxId);
        // Checked here so that a key lying on the farm still counts as one after it is stored: "a"
        // is refused, "ab" passes.
        lying.key.description = k.Text("description");
        // The store reads a description of one character or none as no key.
        if (lying.key.description.size() < 2) k.Fail("description", "must be at least two characters long");
        lying.position = k.Vec3("position");
        d.keys.push_back(lying);
    }
    return d;
}
