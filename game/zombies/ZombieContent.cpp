/*
 * Turns the zombie and wave content into ZombiesData, checking values as they are read, and works
 * out the wave of a given night. FromContent reads the kinds first, because the template lists,
 * the first battle and the ambush refer to them by name. A value that breaks a rule is reported
 * through Fail with its field, and the code after such a check relies on the rule being met.
 * Afterwards ForNight answers from the listed nights or grows the last of them.
 */
#include "game/zombies/ZombieContent.h"

#include "engine/core/Saturating.h"
#include "game/content/ContentFile.h"
#include "game/content/ContentNode.h"

#include <algorithm>
#include <numeric>

namespace {

EnemyData ReadEnemyData(const ContentNode& n) {
    EnemyData d;
    d.health = n.Integer("health", 1, 100000);
    d.damage = n.Integer("damage", 0, 10000);
    d.walkSpeed = static_cast<float>(n.Positive("walkSpeed", 50.0));
    d.runSpeed = static_cast<float>(n.Positive("runSpeed", 50.0));
    d.attackDistance = static_cast<float>(n.Positive("attackDistance", 50.0));
    d.findTargetDistance = static_cast<float>(n.Positive("findTargetDistance", 1000.0));
    // Equal distances are accepted: with attackDistance 2, a findTargetDistance of 2 passes and
    // 1.5 fails.
    if (d.findTargetDistance < d.attackDistance) n.Fail("findTargetDistance", "must not be less than attackDistance");
    return d;
}

ZombieLook ReadLook(const ContentNode& n) {
    ZombieLook look;
    look.scale = static_cast<float>(n.Number("scale", 0.3, 3.0));
    look.bulk = static_cast<float>(n.Number("bulk", 0.3, 3.0));
    look.hunch = static_cast<float>(n.Number("hunch", -30.0, 60.0));
    const std::string posture = n.Text("posture");
    if (posture != "upright" && posture != "crawl") n.Fail("posture", "must be upright or crawl (got " + posture + ")");
    look.crawls = posture == "crawl";
    look.skin = n.Color("skin");
    look.eyes = n.Color("eyes");
    for (const ContentNode& b : n.List("bodies").Items(1)) {
        ZombieBodyLook body;
        body.shirt = b.Color("shirt");
        body.trousers = b.Color("trousers");
        // The hat is optional. The field's presence sets the flag and its value gives the colour,
        // so hatColor means something only when hat is true.
        body.hat = b.Has("hat");
        if (body.hat) body.hatColor = b.Color("hat");
        look.bodies.push_back(body);
    }
    return look;
}

// Checks only the shape of the list: its length and that it holds non-empty strings. Whether a
// name belongs to a kind is for the caller to check against the kinds it has read.
std::vector<std::string> ReadNames(const ContentFile& f, const std::string& field, std::size_t minCount) {
    const auto& node = f.Node(field);
    if (!node.is_array() || node.size() < minCount)
        f.Fail(field, "must be a list of at least " + std::to_string(minCount) + " kind names");
    std::vector<std::string> names;
    for (const auto& v : node) {
        if (!v.is_string() || v.get<std::string>().empty()) f.Fail(field, "must hold kind names");
        names.push_back(v.get<std::string>());
    }
    return names;
}

// With bossMoments each clip must also give die1 and die2, which become its two events. Without it
// the clips carry no events and those fields are not read.
std::vector<hf::AnimationClip> ReadClips(const ContentFile& f, const std::string& field, bool bossMoments) {
    std::vector<hf::AnimationClip> clips;
    for (const ContentNode& c : ContentNode(f, field).Items(1)) {
        hf::AnimationClip clip{.name = c.Text("name"), .length = static_cast<float>(c.Positive("length")), .loop = false};
        if (bossMoments) {
            const float first = static_cast<float>(c.Number("die1", 0.0, 1.0));
            const float second = static_cast<float>(c.Number("die2", 0.0, 1.0));
            // Both moments lie in 0..1 and equal ones are refused, so the first event comes
            // strictly before the second.
            if (second <= first) c.Fail("die2", "must come after die1");
            clip.events = {{first, "Die1Stet", {}}, {second, "Die2Stet", {}}};
        }
        clips.push_back(std::move(clip));
    }
    return clips;
}

WaveData ReadWave(const ContentNode& n) {
    WaveData w;
    w.fullcountOfWave = n.Integer("fullcountOfWave", 1, 10000);
    w.countOnField = n.Integer("countOnField", 1, 1000);
    w.Xhealth = static_cast<float>(n.Positive("Xhealth"));
    w.Xdamage = static_cast<float>(n.Number("Xdamage", 0.0, 100.0));
    w.timeBetweenSpawn = n.Vec2("timeBetweenSpawn");
    if (w.timeBetweenSpawn.x <= 0.f || w.timeBetweenSpawn.y < w.timeBetweenSpawn.x)
        n.Fail("timeBetweenSpawn", "must be a shortest pause > 0 and a longest one not shorter");
    w.timeofFirstAgry = static_cast<float>(n.Positive("timeofFirstAgry"));
    w.countofBoos = n.Integer("countofBoos", 0, 100);
    // Derived from the count, so the flag and the number of bosses cannot disagree.
    w.isHasBoss = w.countofBoos > 0;
    return w;
}

WavesData ReadWaves(const ContentFile& f) {
    WavesData d;
    // A filler at position 0 makes a night's number its index, so night 1 lands at nights[1].
    d.nights.emplace_back();
    const auto nights = ContentNode(f, "nights").Items(1);
    for (std::size_t i = 0; i < nights.size(); ++i) {
        const int night = nights[i].Integer("night", 1, 10000);
        // Nights are stored in the order they are read, so a gap or a swap would put a wave under
        // the wrong number. The third entry, i = 2, must say 3.
        if (night != static_cast<int>(i) + 1) nights[i].Fail("night", "must be " + std::to_string(i + 1) + ": nights count up from 1");
        d.nights.push_back(ReadWave(nights[i]));
    }
    const ContentNode later(f, "laterNights");
    d.zombiesPerNight = later.Integer("zombiesPerNight", 1, 1000);
    d.healthPerNight = static_cast<float>(later.Number("healthPerNight", 0.0, 10.0));
    d.damagePerNight = static_cast<float>(later.Number("damagePerNight", 0.0, 10.0));
    d.nightsPerFieldPlace = later.Integer("nightsPerFieldPlace", 1, 1000);
    // The cap may not be lower than the last listed night's own countOnField, otherwise the field
    // would shrink on the first night past the list. This has to come after the loop, when back()
    // is that last night.
    d.countOnFieldMax = later.Integer("countOnFieldMax", d.nights.back().countOnField, 1000);
    d.nightsPerBoss = later.Integer("nightsPerBoss", 1, 1000);
    return d;
}

}  // namespace

// The number of zombies in all groups together; groups of 3, 4 and 5 give 12, and no groups give
// 0.
int FirstBattleData::Total() const {
    return std::accumulate(groups.begin(), groups.end(), 0,
                           [](int n, const FirstBattleGroup& g) { return n + static_cast<int>(g.zombies.size()); });
}

WaveData WavesData::ForNight(int n) const {
    const int last = static_cast<int>(nights.size()) - 1;
    // A listed night is returned as it stands, and anything below 1 is treated as night 1, so the
    // filler at position 0 is never handed out.
    if (n <= last) return nights[static_cast<std::size_t>(std::max(n, 1))];
    // Each night past the list is the last one grown by as many steps.
    WaveData w = nights.back();
    // Say the list ends at night 7 with 20 zombies, 4 on the field and no boss. With the default
    // steps night 17 has k = 10: 20 more zombies make 40, 10 / 3 = 3 more places make 7, health
    // grows by 0.5, damage by 0.2, and 10 / 10 = 1 boss comes.
    const int k = n - last;
    // Saturating arithmetic holds a very late night's count at the limit of int instead of letting
    // it overflow.
    w.fullcountOfWave = hf::SaturatingAdd(w.fullcountOfWave, hf::SaturatingMul(k, zombiesPerNight));
    w.countOnField = std::min(countOnFieldMax, w.countOnField + k / nightsPerFieldPlace);
    w.Xhealth += static_cast<float>(k) * healthPerNight;
    w.Xdamage += static_cast<float>(k) * damagePerNight;
    w.countofBoos += k / nightsPerBoss;
    w.isHasBoss = w.countofBoos > 0;
    return w;
}

// Null when no kind has that name. The pointer leads into kinds, so adding or moving kinds can
// leave it dangling; look the name up again instead of keeping it across such a change.
const ZombieKind* ZombiesData::Kind(const std::string& name) const {
    for (const auto& k : kinds)
        if (k.name == name) return &k;
    return nullptr;
}

ZombiesData ZombiesData::FromContent(const ContentFile& f, const ContentFile& waves) {
    ZombiesData d;
    for (const ContentNode& k : ContentNode(f, "kinds").Items(1)) {
        ZombieKind kind;
        kind.name = k.Text("name");
        kind.templateName = k.Text("template");
        // Looked up before this kind is added, so it cannot match itself. Names must be unique
        // because Kind returns the first match.
        if (d.Kind(kind.name)) k.Fail("name", "names a kind twice: " + kind.name);
        kind.data = ReadEnemyData(k);
        kind.look = ReadLook(k.Child("look"));
        d.kinds.push_back(std::move(kind));
    }
    // Two names at least: the last enemy template is held back on early nights and must leave
    // another to draw, and position 1 of the bosses is the early boss.
    d.enemyTemplates = ReadNames(f, "enemyTemplates", 2);
    d.bossTemplates = ReadNames(f, "bossTemplates", 2);
    for (const auto* list : {&d.enemyTemplates, &d.bossTemplates}) {
        // The list's address tells which of the two is being checked, so that the error names the
        // right field.
        const std::string field = list == &d.enemyTemplates ? "enemyTemplates" : "bossTemplates";
        for (const auto& name : *list)
            if (!d.Kind(name)) f.Fail(field, "names an unknown kind: " + name);
    }
    // The flags must all be set before the enemy list is checked against them below; a kind named
    // in both lists is refused there.
    for (const auto& name : d.bossTemplates)
        for (auto& kind : d.kinds)
            if (kind.name == name) kind.boss = true;
    // Kind cannot return null here, since unknown names were refused above.
    for (const auto& name : d.enemyTemplates)
        if (d.Kind(name)->boss) f.Fail("enemyTemplates", "names a boss: " + name);

    const ContentNode patrol(f, "patrol");
    d.patrol.idleTimeRange = patrol.Vec2("idleTimeRange");
    // Unlike the pause between spawns, a stand of zero is allowed, and so are equal ends: 0 and 0
    // pass, 3 and 2 fail.
    if (d.patrol.idleTimeRange.x < 0.f || d.patrol.idleTimeRange.y < d.patrol.idleTimeRange.x)
        patrol.Fail("idleTimeRange", "must be a shortest stand >= 0 and a longest one not shorter");
    d.patrol.moveAttempts = patrol.Integer("moveAttempts", 0, 1000);
    d.patrol.patrolRadius = static_cast<float>(patrol.Number("patrolRadius", 0.0, 100.0));
    d.patrol.minDistanceRatio = static_cast<float>(patrol.Number("minDistanceRatio", 0.0, 1.0));

    d.deathClips = ReadClips(f, "deathClips", false);
    d.bossDeathClips = ReadClips(f, "bossDeathClips", true);

    const ContentNode battle(f, "firstBattle");
    d.firstBattle.kind = battle.Text("kind");
    if (!d.Kind(d.firstBattle.kind)) battle.Fail("kind", "names an unknown kind: " + d.firstBattle.kind);
    // The first battle's zombies come out of the night pools: a few groups of a few each.
    for (const ContentNode& g : battle.List("groups").Items(1, 16)) {
        FirstBattleGroup group;
        group.position = g.Vec3("position");
        for (const ContentNode& z : g.List("zombies").Items(1, 32)) group.zombies.push_back(z.AsVec3());
        d.firstBattle.groups.push_back(std::move(group));
    }

    const ContentNode scrimer(f, "scrimer");
    d.scrimer.zone = ZoneData::FromContent(scrimer.Child("zone"));
    d.scrimer.kind = scrimer.Text("kind");
    if (!d.Kind(d.scrimer.kind)) scrimer.Fail("kind", "names an unknown kind: " + d.scrimer.kind);
    d.scrimer.figure = scrimer.Vec3("figure");
    d.scrimer.figureYaw = static_cast<float>(scrimer.Number("figureYaw", -360.0, 360.0));
    d.scrimer.fulltimer = static_cast<float>(scrimer.Number("fulltimer", 0.0, 600.0));

    d.outlineZone = ZoneData::FromContent(ContentNode(f, "outlineZone"));
    d.waves = ReadWaves(waves);
    return d;
}
