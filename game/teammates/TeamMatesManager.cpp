/*
 * Runs the roster through the day. The card's events bring hiring and dismissal, and the clock's
 * events bring mornings and nights; each ends in a call on the Teammate, which passes it on to his
 * behaviour. currentIndex ties a morning to its night: the candidate chosen in ActivateEmployee is
 * the one DeactivateEmployee sends away. Load rebuilds the same picture from the saved flags,
 * without charging wages. Teammates are held by handle, so each use checks that he still exists.
 */
#include "game/teammates/TeamMatesManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Widget.h"
#include "game/clock/DayNightManager.h"
#include "game/core/SaveData.h"
#include "game/economy/MoneyManager.h"
#include "game/teammates/Character.h"
#include "game/teammates/TeamButton.h"
#include "game/teammates/TeamMateMenu.h"
#include "game/teammates/Teammate.h"

#include <algorithm>

namespace {
constexpr int CastArrivalDay = 2;

nlohmann::json Position(const glm::vec3& p) { return nlohmann::json::array({p.x, p.y, p.z}); }
}  // namespace

void TeamMatesManager::Awake() {
    if (!Claim(this)) hf::Destroy(&gameObject());
}

void TeamMatesManager::Start() {
    // A duplicate turned away in Awake may still get here; if it subscribed, each hire and each
    // wage would be handled twice.
    if (Instance() != this) return;
    recuitSub_ = TeamMateMenu::onRecuit.Subscribe([this](Teammate* t) { Recuit(t); });
    fireSub_ = TeamMateMenu::onFire.Subscribe([this](Teammate* t) { Fire(t); });
    daySub_ = DayNightManager::onDayIsCopmming.Subscribe([this](int day) { ActivateEmployee(day); });
    nightSub_ = DayNightManager::onNightIsComing.Subscribe([this](int night) { DeactivateEmployee(night); });
    state_ = hf::DebugState("TeamMatesManager", [this] { return Dump(); });
}

// The events listened to are static and outlive this object, and their handlers hold this, so they
// must be dropped before it goes.
void TeamMatesManager::OnDestroyed() {
    recuitSub_.Reset();
    fireSub_.Reset();
    daySub_.Reset();
    nightSub_.Reset();
    Release(this);
}

Teammate* TeamMatesManager::At(int index) const {
    if (index < 0 || index >= static_cast<int>(team.size())) return nullptr;
    return team[static_cast<std::size_t>(index)].Get();
}

void TeamMatesManager::AddButton(Teammate& teammate) {
    hf::GameObject* hook = teamHook.Get();
    if (!hook || !teamButton.build) return;
    hf::GameObject* o = hf::Resources::Instantiate(teamButton, gameObject().scene(), &hook->transform());
    auto* button = o ? o->GetComponent<TeamButton>() : nullptr;
    if (!button) return;
    button->Init(&teammate);
    teamButtons.emplace_back(button);
    LayOutButtons();
}

// Places the buttons in list order, counting only those that still exist, so a removed one leaves
// no gap. The offsets run 42, 126, 210 px: 84 * 0.5, 84 * 1.5, 84 * 2.5.
void TeamMatesManager::LayOutButtons() {
    int i = 0;
    for (auto& h : teamButtons)
        if (TeamButton* b = h.Get())
            if (auto* w = b->gameObject().GetComponent<hf::Widget>()) {
                w->Place({0.f, 0.5f}, {ButtonSpacing * (static_cast<float>(i) + 0.5f), 0.f}, {ButtonSize, ButtonSize});
                ++i;
            }
}

void TeamMatesManager::Recuit(Teammate* teammate) {
    if (!teammate) return;
    teammate->Recuit();
    AddButton(*teammate);
}

void TeamMatesManager::Fire(Teammate* teammate) {
    if (!teammate) return;
    teammate->Fired();
    // Searches from the newest button back and matches by name, which the content check keeps
    // unique. A button whose teammate is gone is passed over.
    for (auto it = teamButtons.rbegin(); it != teamButtons.rend(); ++it) {
        TeamButton* button = it->Get();
        Teammate* shown = button ? button->teammate.Get() : nullptr;
        if (!shown || shown->mateData.employeeName != teammate->mateData.employeeName) continue;
        // Turns the reverse iterator into a forward one on the same element: at index 1, it.base()
        // is index 2 and next(it).base() is index 1. The erase spoils the loop's iterators, so the
        // function must return afterwards.
        teamButtons.erase(std::next(it).base());
        hf::Destroy(&button->gameObject());
        LayOutButtons();
        return;
    }
}

void TeamMatesManager::ActivateEmployee(int day) {
    if (team.empty()) return;
    // The cast is switched on before the candidate is told of the day, so he is already in the
    // world when he walks in.
    if (day == CastArrivalDay)
        for (auto& h : team)
            if (Teammate* t = h.Get()) t->gameObject().SetActive(true);
    // Wraps round the cast: with four teammates, 3 is followed by 0. A hired man keeps his turn,
    // so on his day no candidate walks in.
    currentIndex = (currentIndex + 1) % static_cast<int>(team.size());
    if (Teammate* candidate = At(currentIndex); candidate && !candidate->isHired) candidate->DayWhenNotHired();
    auto* money = MoneyManager::Instance();
    for (auto& h : team) {
        Teammate* t = h.Get();
        if (!t || !t->isHired) continue;
        // Without a MoneyManager no wage is taken, but the hired still start their day.
        if (money) money->SpendMoney(t->mateData.salaryPerDay);
        t->DayWhenHired();
    }
}

void TeamMatesManager::DeactivateEmployee(int) {
    // On the first day the cast has not arrived yet, so there is no one to send away.
    if (DayNightManager::fullday == 1) return;
    // A candidate hired since the morning is skipped here and gets the hired men's night below
    // instead.
    if (Teammate* candidate = At(currentIndex); candidate && !candidate->isHired) candidate->NightWhenNotHired();
    for (auto& h : team)
        if (Teammate* t = h.Get(); t && t->isHired) t->NightWhenHired();
}

// Gives false for an empty team, and asks only whether a bodyguard is hired, not where he is or
// how he fares.
bool TeamMatesManager::IsHasBodyGuard() const {
    return std::any_of(team.begin(), team.end(), [](const hf::Handle<Teammate>& h) {
        const Teammate* t = h.Get();
        return t && t->isHired && t->mateData.typeTeammate == TypeTeammate::bodyGuard;
    });
}

// Writes false for the unhired as well, so a dismissal replaces an earlier true.
void TeamMatesManager::Save() {
    for (auto& h : team)
        if (Teammate* t = h.Get()) SaveData::SetBool(t->mateData.employeeName, t->isHired);
}

void TeamMatesManager::Load() {
    if (team.empty()) return;
    // A second load in the same scene must not show anyone twice on the strip.
    for (auto& h : teamButtons)
        if (TeamButton* b = h.Get()) hf::Destroy(&b->gameObject());
    // Emptied at once, so the layout below counts only the new buttons.
    teamButtons.clear();
    // All flags are read before anyone is started, because the candidate check below depends on
    // them. They are set directly, so onActivateJob is not raised; the hired get their day signal
    // instead.
    for (auto& h : team)
        if (Teammate* t = h.Get()) t->isHired = SaveData::GetBool(t->mateData.employeeName);
    currentIndex %= static_cast<int>(team.size());
    if (Teammate* candidate = At(currentIndex); candidate && !candidate->isHired) {
        candidate->gameObject().SetActive(true);
        candidate->DayWhenNotHired();
    }
    for (auto& h : team) {
        Teammate* t = h.Get();
        if (!t) continue;
        if (!t->isHired) {
            t->gameObject().SetActive(true);
            continue;
        }
        AddButton(*t);
        // He is moved before he is switched on, so he does not appear at his old place first.
        t->transform().SetPosition(startHiredPos);
        t->gameObject().SetActive(true);
        t->DayWhenHired();
    }
}

void TeamMatesManager::DeleteSave() {
    for (auto& h : team)
        if (Teammate* t = h.Get()) SaveData::Delete(t->mateData.employeeName);
}

// Teammates that no longer exist are left out, so currentIndex may not match a position in this
// list. One without a Character shows an empty state, 0 health and no target.
nlohmann::json TeamMatesManager::Dump() const {
    auto mates = nlohmann::json::array();
    for (auto& h : team) {
        const Teammate* t = h.Get();
        if (!t) continue;
        const Character* c = t->gameObject().GetComponent<Character>();
        mates.push_back({{"name", t->mateData.employeeName},
                         {"kind", EnumName(t->mateData.typeTeammate)},
                         {"isHired", t->isHired},
                         {"active", t->gameObject().activeSelf()},
                         {"state", c ? c->StateName() : ""},
                         {"position", Position(t->transform().position())},
                         {"health", c ? c->CurrentHealth() : 0},
                         {"target", c ? c->TargetName() : nlohmann::json(nullptr)}});
    }
    return {{"currentIndex", currentIndex}, {"team", mates}};
}
