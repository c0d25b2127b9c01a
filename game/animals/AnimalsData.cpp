/*
 * Reads the dog's and chickens' settings out of a content file into plain structs, checking them
 * on the way. Values that bound others are read first: farDistance limits stoppingDistance, and
 * waitMin is the floor of waitMax. Sound names and the number of nests get checks of their own,
 * because the animals' code relies on them without looking again.
 */
#include "game/animals/AnimalsData.h"

#include "game/audio/SoundRecipes.h"
#include "game/content/ContentFile.h"
#include "game/content/ContentNode.h"

#include <algorithm>

namespace {
std::vector<glm::vec3> Points(const ContentNode& list, std::size_t minCount) {
    std::vector<glm::vec3> out;
    for (const auto& item : list.Items(minCount)) out.push_back(item.AsVec3());
    return out;
}

// Checks the name against the game's own list at load. DogBeh plays nothing when a sound is not
// found, so a misspelt name would otherwise pass unnoticed.
std::string Sound(const ContentNode& node, const std::string& field) {
    std::string name = node.Text(field);
    const auto& names = GameSoundNames();
    if (std::find(names.begin(), names.end(), name) == names.end()) node.Fail(field, "must name one of the game's sounds (got \"" + name + "\")");
    return name;
}
}  // namespace

AnimalsData AnimalsData::FromContent(const ContentFile& f) {
    AnimalsData d;
    const ContentNode dog(f, "dog");
    d.dog.start = dog.Vec3("start");
    d.dog.farDistance = static_cast<float>(dog.Positive("farDistance"));
    d.dog.speed = static_cast<float>(dog.Positive("speed"));
    // Bounded by farDistance, so the dog never has to stop farther off than the distance that
    // makes it follow.
    d.dog.stoppingDistance = static_cast<float>(dog.Number("stoppingDistance", 0.0, d.dog.farDistance));
    d.dog.waitMin = static_cast<float>(dog.Positive("waitMin"));
    // The floor is waitMin, which keeps the range the dog draws its waits from in order.
    d.dog.waitMax = static_cast<float>(dog.Number("waitMax", d.dog.waitMin, 600.0));
    d.dog.bark = Sound(dog, "bark");
    d.dog.whining = Sound(dog, "whining");
    d.dog.coat = dog.Color("coat");
    d.dog.patch = dog.Color("patch");

    const ContentNode c(f, "chickens");
    auto& k = d.chickens;
    // A farm may have no chickens, but it needs at least one feeding point.
    k.starts = Points(c.List("starts"), 0);
    k.points = Points(c.List("points"), 1);
    k.nests = Points(c.List("nests"), NestCount);
    // The list call only sets a minimum. The count must be exact because a chicken takes the last
    // three of its points as nests; a fourth nest would turn the first into a feeding point.
    if (k.nests.size() != NestCount) c.Fail("nests", "must hold exactly three nests");
    k.moveSpeedNormal = static_cast<float>(c.Positive("moveSpeedNormal"));
    k.angrySpeed = static_cast<float>(c.Positive("angrySpeed"));
    k.eatTime = static_cast<float>(c.Positive("eatTime"));
    k.randomDistance = static_cast<float>(c.Positive("randomDistance"));
    k.nestEatTime = static_cast<float>(c.Positive("nestEatTime"));
    // Out of the same 1000 as ChuckenScripts::ChoiceRange: 0 never picks a nest, 1000 leaves no
    // draw for feeding points.
    k.nestChancePerThousand = c.Integer("nestChancePerThousand", 0, 1000);
    k.panicSeconds = static_cast<float>(c.Positive("panicSeconds"));
    k.calmEatTime = static_cast<float>(c.Positive("calmEatTime"));
    k.triggerRadius = static_cast<float>(c.Positive("triggerRadius"));
    k.feather = c.Color("feather");
    k.comb = c.Color("comb");
    k.beak = c.Color("beak");
    k.egg = c.Color("egg");
    k.nest = c.Color("nest");
    return d;
}
