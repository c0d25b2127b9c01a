/*
 * Turns the survival content into a SurvivalData, checking values as they are read so that an
 * error is reported at the node that holds it. FromContent goes through templates, waves and
 * rewards, then the single values and the arrow's path. It calls KindName for timed groups and
 * TotalEnemies on the partly filled result, so the waves have to be read before that check.
 */
#include "game/survival/SurvivalData.h"

#include "game/content/ContentFile.h"
#include "game/content/ContentNode.h"
#include "game/zombies/ZombieContent.h"

namespace {

std::string KindName(const ContentNode& node, const std::string& field, const ZombiesData& zombies) {
    std::string name = node.Text(field);
    if (!zombies.Kind(name)) node.Fail(field, "names no zombie kind of zombies.json (got " + name + ")");
    return name;
}

}  // namespace

// Timed groups come on top of a wave's regular zombies: a wave with totalEnemyCount 10 and groups
// of 2 and 1 adds 13.
int SurvivalData::TotalEnemies() const {
    int total = 0;
    for (const auto& w : waves) {
        total += w.totalEnemyCount;
        for (const auto& t : w.timed) total += t.count;
    }
    return total;
}

SurvivalData SurvivalData::FromContent(const ContentFile& f, const ZombiesData& zombies) {
    SurvivalData d;
    const ContentNode kinds(f, "enemyTemplates");
    for (const ContentNode& k : kinds.Items(1)) {
        std::string name = k.AsText();
        if (!zombies.Kind(name)) k.Fail("", "names no zombie kind of zombies.json (got " + name + ")");
        d.enemyTemplates.push_back(std::move(name));
    }
    for (const ContentNode& w : ContentNode(f, "waves").Items(1)) {
        SurvivalWave wave;
        wave.duration = static_cast<float>(w.Number("duration", 1.0, 3600.0));
        // Zero is allowed, so a wave can consist of timed groups alone or be an empty pause.
        wave.totalEnemyCount = w.Integer("totalEnemyCount", 0, 1000);
        for (const ContentNode& t : w.List("timed").Items()) {
            SurvivalTimedGroup group;
            group.kind = KindName(t, "kind", zombies);
            // A group due at or after the wave's end would never come, and the run could not end.
            group.spawnTime = static_cast<float>(t.Number("spawnTime", 0.0, 3600.0));
            // The range above does not know the wave's length: with a duration of 30, a spawnTime
            // of 29.5 passes and 30 fails.
            if (group.spawnTime >= wave.duration) t.Fail("spawnTime", "must come before the wave's duration is over");
            group.count = t.Integer("count", 1, 100);
            // The key is optional; testing Has first makes a missing one mean false.
            group.boss = t.Has("boss") && t.Bool("boss");
            wave.timed.push_back(std::move(group));
        }
        d.waves.push_back(std::move(wave));
    }
    // Checked over the whole run, since a single wave may be empty.
    if (d.TotalEnemies() == 0) f.Fail("waves", "must bring at least one zombie");
    for (const ContentNode& r : ContentNode(f, "rewards").Items(1)) {
        SurvivalReward reward;
        const std::string kind = r.Text("kind");
        if (kind == "money") {
            reward.kind = SurvivalReward::Kind::Money;
        } else if (kind == "ammo") {
            reward.kind = SurvivalReward::Kind::Ammo;
            const auto weapon = ParseWeaponName(r.Text("weapon"));
            // An unknown name, nothing and the axe are all refused. The line after dereferences
            // weapon without another test, so it relies on Fail not returning.
            if (!weapon || *weapon == WeaponName::nothing || *weapon == WeaponName::Axe)
                r.Fail("weapon", "must name a weapon that takes rounds");
            reward.weapon = *weapon;
        } else {
            r.Fail("kind", "must be money or ammo (got " + kind + ")");
        }
        reward.amount = r.Integer("amount", 1, 100000);
        // The amount belongs to each copy: amount 50 with count 3 is worth 150 in all.
        reward.count = r.Integer("count", 1, 50);
        d.rewards.push_back(reward);
    }
    d.startPoint = ContentNode(f, "startPoint").AsVec3();
    d.startYaw = static_cast<float>(f.Number("startYaw", -360.0, 360.0));
    d.spawnRadius = static_cast<float>(f.Number("spawnRadius", 0.0, 20.0));
    d.spawnInterval = static_cast<float>(f.Number("spawnInterval", 0.0, 10.0));
    const ContentNode arrow(f, "homeArrow");
    // The arrow hides on the stretch to waypoints 5 and 6 and at the last one, so the path needs all eleven.
    for (const ContentNode& p : arrow.List("waypoints").Items(11, 64)) d.homeArrow.waypoints.push_back(p.AsVec3());
    d.homeArrow.changedistance = static_cast<float>(arrow.Positive("changedistance", 50.0));
    d.homeArrow.height = static_cast<float>(arrow.Number("height", 0.0, 10.0));
    return d;
}
