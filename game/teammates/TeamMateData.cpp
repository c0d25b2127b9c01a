/*
 * Reads the teammates' content file into one TeamMatesData and turns down values the game could
 * not work with. FromContent takes the shared settings first, section by section, and then the
 * cast in file order, so a teammate's place in the file is his index in the manager's team.
 * Numbers carry their allowed range into the read, while pairs, words and repeated names are
 * checked here and reported through the node's Fail.
 */
#include "game/teammates/TeamMateData.h"

#include "game/clock/DayNightManager.h"
#include "game/content/ContentFile.h"
#include "game/content/ContentNode.h"

#include <set>

// Whatever is not bodyGuard reads as farmer, so a third kind would need its own case here and in
// ParseType.
std::string_view EnumName(TypeTeammate type) { return type == TypeTeammate::bodyGuard ? "bodyGuard" : "farmer"; }

// The day itself counts as open: with dayUnblock 3 he is blocked on days 1 and 2 and can be hired
// on day 3. The card makes the same comparison for its lock, so the two must change together.
bool TeamMateData::IsBlocked() const { return DayNightManager::fullday < dayUnblock; }

namespace {
TypeTeammate ParseType(const ContentNode& mate) {
    const std::string text = mate.Text("typeTeammate");
    if (text == "bodyGuard") return TypeTeammate::bodyGuard;
    if (text == "farmer") return TypeTeammate::farmer;
    // Nothing is returned after this, so the function counts on Fail not coming back.
    mate.Fail("typeTeammate", "must be bodyGuard or farmer, not \"" + text + "\"");
}

// The range starts above zero, so a radius or stopping distance of 0 falls outside it.
float Metres(const ContentNode& node, const std::string& field) { return static_cast<float>(node.Number(field, 0.05, 100.0)); }
}  // namespace

TeamMatesData TeamMatesData::FromContent(const ContentFile& f) {
    TeamMatesData d;
    const ContentNode talk(f, "talk");
    d.recuitRadius = Metres(talk, "recuitRadius");
    d.firedRadius = Metres(talk, "firedRadius");
    d.lookWieght = static_cast<float>(talk.Number("lookWieght", 0.0, 1.0));

    const ContentNode idle(f, "states.IdleShopState");
    const glm::vec2 wait = idle.Vec2("waittime");
    // The pair is read without a range, so its order and limits are tested here: [3, 7] and [0, 0]
    // pass, [7, 3] fails because the maximum is below the minimum.
    if (wait.x < 0.f || wait.y < wait.x || wait.y > 600.f) idle.Fail("waittime", "must be [min, max] seconds with 0 <= min <= max <= 600");
    d.waittime = wait;
    d.stopDistance = Metres(idle, "stopDistance");
    d.collectStoppingDistance = Metres(ContentNode(f, "states.ReadyToCollect"), "stoppingDistance");
    d.fightStoppingDistance = Metres(ContentNode(f, "states.ReadyToFight"), "stoppingDistance");
    d.rotationSpeed = static_cast<float>(ContentNode(f, "states.AttackState").Number("rotationSpeed", 0.1, 100.0));

    const ContentNode finders(f, "finders");
    d.collectRadius = Metres(finders, "collectRadius");
    d.attackRadius = Metres(finders, "attackRadius");
    d.inventoryRadius = Metres(finders, "inventoryRadius");

    const ContentNode rifle(f, "rifle");
    d.shotLength = static_cast<float>(rifle.Number("shotLength", 0.1, 10.0));
    d.shotPoint = static_cast<float>(rifle.Number("shotPoint", 0.0, 1.0));
    d.hitPoolCount = rifle.Integer("hitPoolCount", 1, 64);

    const ContentNode route(f, "route");
    d.enterPoint = route.Vec3("enterPoint");
    d.exitPoint = route.Vec3("exitPoint");
    d.exitPoint2 = route.Vec3("exitPoint2");
    d.startHiredPos = route.Vec3("startHiredPos");
    for (const auto& p : route.List("shopWayPoints").Items(1)) d.shopWayPoints.push_back(p.AsVec3());

    std::set<std::string> names;
    for (const auto& m : ContentNode(f, "cast").Items(1)) {
        TeamMateData t;
        t.employeeName = m.Text("employeeName");
        // insert gives false for a name already in the set. The roster's saved flags and its
        // buttons are both found by name, so two men sharing one would be hired and dismissed as
        // one.
        if (!names.insert(t.employeeName).second) m.Fail("employeeName", "\"" + t.employeeName + "\" names two teammates; it is his save key");
        t.price = m.Integer("price", 0, 1000000000);
        t.salaryPerDay = m.Integer("salaryPerDay", 0, 1000000000);
        t.teammateSprite = m.Color("teammateSprite");
        t.typeTeammate = ParseType(m);
        t.description = m.Text("description");
        t.descriptionWeapon = m.Text("descriptionWeapon");
        // The card prints this many stars through an unsigned count, so a negative rating must not
        // get in.
        t.rating = m.Integer("rating", 0, 5);
        t.moveSpeed = static_cast<float>(m.Number("moveSpeed", 0.1, 20.0));
        t.runSpeed = static_cast<float>(m.Number("runSpeed", 0.1, 20.0));
        t.health = m.Integer("health", 1, 1000000);
        t.damage = m.Integer("damage", 0, 1000000);
        t.dayUnblock = m.Integer("dayUnblock", 1, 100000);
        t.place = m.Vec3("place");
        t.yaw = static_cast<float>(m.Number("yaw", -360.0, 360.0));
        const ContentNode look = m.Child("look");
        t.look.shirt = look.Color("shirt");
        t.look.trousers = look.Color("trousers");
        t.look.skin = look.Color("skin");
        t.look.hat = look.Color("hat");
        t.look.hatShape = look.Text("hatShape");
        // The shape stays plain text in the struct, so a misspelt one has to be caught here.
        if (t.look.hatShape != "straw" && t.look.hatShape != "cap" && t.look.hatShape != "none")
            look.Fail("hatShape", "must be straw, cap or none, not \"" + t.look.hatShape + "\"");
        // The entry is moved from, so nothing may read t after this; the next pass builds a new
        // one.
        d.cast.push_back(std::move(t));
    }
    return d;
}
