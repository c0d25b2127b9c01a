"""One run: a new player on an empty store plays day after day until the last day or death."""
import json
import os
import tempfile

from . import player, policy
from .ledger import INCOME, SPENDING
from .sim import Sim

GUNS = [w for w in policy.WEAPON_ORDER if w in policy.SHOTS_PER_KILL]
FIELDS = (["run", "seed", "day", "night", "money_dawn", "money_dusk", "score", "kills", "health_dawn",
           "damage", "ammo"] + ["ammo_" + g for g in GUNS] + ["ammo_short", "weapon", "beds", "teammates",
           "barrels", "deaths", "zombies", "clear_time"] + ["in_" + k for k in INCOME] + ["out_" + k for k in SPENDING])


def load_content(content_dir):
    def read(name):
        with open(os.path.join(content_dir, name), encoding="utf-8") as f:
            return json.load(f)
    return {
        "level": read("level.json"),
        "garden": read("garden.json"),
        "waves": read("waves.json"),
        "goods": {g["nameGoods"]: g for g in read("shop.json")["goods"]},
        "cast": {t["employeeName"]: t for t in read("teammates.json")["cast"]},
    }


class Run:
    def __init__(self, binary, content_dir, index, seed, days, content_arg=None):
        self.content = load_content(content_dir)
        self.index, self.seed, self.days = index, seed, days
        self.tmp = tempfile.TemporaryDirectory(prefix="balance-")
        self.sim = Sim(binary, seed, os.path.join(self.tmp.name, "prefs.sqlite3"), content_arg)
        self.rows = []
        self.kills = 0
        self.deaths = 0
        self.falls = []
        self.morning = False
        self.short = False

    def close(self):
        self.sim.close()
        self.tmp.cleanup()

    # --- the first minutes -------------------------------------------------------------------

    def accept_privacy(self):
        self.sim.do("run 1")
        player.click(self.sim, "LicenseAgreementWindow._playBtn", "run 1")

    def first_battle(self):
        state = self.sim.do("hold aim on", "frames 1")
        for second in range(90):
            state = self.sim.do("face nearest Enemy", "run 1")
            if second > 3 and not any(not z["isDead"] for z in state["zombies"]):
                break
        return self.sim.do("hold aim off", "run 4")

    def tutorial(self):
        """The lessons: pick the tomatoes, sell them and buy a box of rounds where the finger points."""
        player.walk_row(self.sim, self.content["level"], 0)
        state = player.open_shop(self.sim)
        if state is None:
            return self.sim.do()
        player.sell_all(self.sim, state)
        player.click(self.sim, "ShopManager.buyTabButton")
        player.buy(self.sim, "Revolver_ammo", 1)
        return player.close_shop(self.sim)

    # --- a day ---------------------------------------------------------------------------------

    def harvest(self, state):
        for bed in state["GardenManager"]["beds"]:
            if bed["IsBought"] and bed["vegetables"] > 0:
                state = player.walk_row(self.sim, self.content["level"], bed["index"])
        return state

    def trade(self, state):
        state = player.open_shop(self.sim)
        if state is None:
            return self.sim.do()
        state = player.sell_all(self.sim, state)
        state = player.click(self.sim, "ShopManager.buyTabButton")
        c = self.content
        weapon = policy.weapon_to_buy(state, player.money(state) - policy.ammo_reserve(state, c["waves"], c["goods"]))
        if weapon:
            state = player.buy(self.sim, weapon, 1)
        for good, packs in policy.ammo_to_buy(state, c["waves"], c["goods"], player.money(state)):
            state = player.buy(self.sim, good, packs)
        self.short = policy.ammo_short(state, c["waves"])
        barrels = policy.barrels_to_buy(state, c["level"], c["goods"], player.money(state))
        if barrels:
            state = player.buy(self.sim, policy.BARREL, barrels)
        return player.close_shop(self.sim)

    def hire(self, state):
        c = self.content
        spare = player.money(state) - policy.ammo_reserve(state, c["waves"], c["goods"])
        name = policy.teammate_to_hire(state, c["cast"], spare)
        return player.hire(self.sim, name) if name else state

    def place_barrels(self, state):
        for x, z in policy.barrel_spots(state, self.content["level"]):
            if player.slot_of(state, "woodBarrel") is None:
                break
            state = player.place_object(self.sim, "woodBarrel", x, z)
        return state

    def buy_beds(self, state):
        c = self.content
        for _ in range(len(state["GardenManager"]["beds"])):
            spare = player.money(state) - policy.ammo_reserve(state, c["waves"], c["goods"])
            index = policy.bed_to_buy(state, c["goods"], c["garden"], spare)
            if index is None:
                break
            after = player.buy_bed(self.sim, c["level"], index)
            if after["GardenManager"]["beds"][index]["IsBought"] == state["GardenManager"]["beds"][index]["IsBought"]:
                break
            state = after
        return state

    def pass_time(self, seconds, fast=True):
        """Runs the clock on, answering windows that hold it and keeping the speed button on."""
        before = self.sim.do()
        ui = self.sim.ui()
        player.dismiss_popups(self.sim, ui)
        state = self.sim.do("run %g" % seconds)
        # The button is a toggle with no read-out but its colour: judge it by the clock's pace.
        hours = (state["DayNightManager"]["currentHour"] - before["DayNightManager"]["currentHour"]) % 24
        slow = hours / seconds < 0.2
        speed = ui.get("UIManager.speedButton")
        if fast and slow and speed and speed["visible"] and speed["interactable"]:
            state = player.click(self.sim, "UIManager.speedButton")
        return state

    def slow_down(self):
        """Turns the speed button off for the day's chores, so the night does not fall mid-walk."""
        before = self.sim.do()
        state = self.sim.do("run 0.5")
        hours = (state["DayNightManager"]["currentHour"] - before["DayNightManager"]["currentHour"]) % 24
        if hours / 0.5 >= 0.2 and player.visible(self.sim, "UIManager.speedButton"):
            state = player.click(self.sim, "UIManager.speedButton")
        return state

    def wait_for_night(self):
        player.walk_to(self.sim, *player.NIGHT_POST)
        state = self.sim.do()
        for _ in range(600):
            if player.is_night(state) or not player.alive(state):
                break
            state = self.pass_time(2)
        return state

    def fight(self, state):
        """Aims all night at the nearest zombie, changing weapons when one runs dry, until the wave
        is beaten, the player dies or a morning without zombies about comes. Returns (state, wave, seconds to clear)."""
        wave, cleared, start, quiet = None, None, self.sim.time, 0.0
        self.morning = False  # set when the night's fight lasts into the morning
        state = player.choose_weapon(self.sim, policy.best_gun(state))
        state = self.sim.do("hold aim on", "frames 1")
        for step in range(4000):
            if step % 6 == 0:
                player.dismiss_popups(self.sim)
            state = self.sim.do("face nearest Enemy", policy.night_move(state), "run 0.5")
            self.note_deaths(state)
            for e in self.sim.take_events():
                if e == "dayend":
                    self.morning = True
                elif e.startswith("waveStart_"):
                    wave, start = int(e[len("waveStart_"):]), self.sim.time
                elif e.startswith("waveFinish_") and wave is not None:
                    cleared = self.sim.time - start
            if cleared is not None or not player.alive(state):
                break
            # A wave alive at dawn keeps fighting; the fight ends when the day finds none about.
            quiet = quiet + 0.5 if state["ZombieManager"]["live"] == 0 else 0.0
            if not player.is_night(state) and (wave is None or quiet > policy.QUIET_MORNING):
                break
            if wave is None and self.sim.time - start > 10:
                break  # a quiet night
            if policy.best_gun(state) != state["WeaponManager"]["currentWeapon"]:
                state = player.choose_weapon(self.sim, policy.best_gun(state))
                state = self.sim.do("hold aim on", "frames 1")
        zombies = 0
        if wave:
            nights = self.content["waves"]["nights"]
            zombies = state["ZombieManager"]["fullcount"] + nights[min(wave, len(nights)) - 1]["countofBoos"]
            zm = state["ZombieManager"]
            self.kills += zombies if cleared is not None else max(0, zm["currentcount"] - zm["live"])
        state = self.sim.do("hold aim off", "joystick 0 0", "frames 1")
        return state, zombies, cleared

    def note_deaths(self, state):
        """Where zombies fell: their drops lie there."""
        for z in state["zombies"]:
            if z["isDead"]:
                x, _, zz = z["position"]
                if all(abs(x - a) + abs(zz - b) > 1.0 for a, b in self.falls):
                    self.falls.append((x, zz))

    def collect_drops(self):
        """Walks over the spots where the night's zombies fell, nearest first, picking up their drops."""
        state = self.sim.do()
        spots = self.falls
        self.falls = []
        while spots and player.alive(state):
            px, pz = player.position(state)
            spots.sort(key=lambda s: (s[0] - px) ** 2 + (s[1] - pz) ** 2)
            x, z = spots.pop(0)
            if policy.worth_walking(px, pz, x, z):
                state = player.walk_to(self.sim, x, z, tolerance=0.5, limit=15.0)
        return state

    def sleep(self, state):
        """Lets the clock run fast to the morning (unless it came during the fight or the walk after)."""
        for _ in range(600):
            if self.morning or not player.alive(state) or "dayend" in self.sim.take_events():
                break
            state = self.pass_time(2)
        return self.sim.do("run 1")

    def record(self, dawn, dusk, end, zombies, cleared, books):
        owned = policy.owned_weapons(end)
        gun = policy.best_gun(end)
        now = self.sim.ledger.snapshot()
        row = {"in_" + k: now[k] - books[k] for k in INCOME}
        row.update({"out_" + k: now[k] - books[k] for k in SPENDING})
        row.update({"ammo_" + g: policy._rounds(owned.get(g)) for g in GUNS})
        row.update({
            "run": self.index, "seed": self.seed, "day": dawn["DayNightManager"]["fullDay"],
            "night": dusk["DayNightManager"]["numberOfNight"], "money_dawn": player.money(dawn),
            "money_dusk": player.money(dusk), "score": end["ScoreManager"]["score"], "kills": self.kills,
            "health_dawn": round(dawn["Player"]["heath"], 1),
            "damage": round(now["damage"] - books["damage"], 1),
            "ammo": sum(w["ammo"] + w["currentCapasityOfMagazine"] for w in owned.values()),
            "ammo_short": int(self.short),
            "weapon": gun, "beds": sum(b["IsBought"] for b in end["GardenManager"]["beds"]),
            "teammates": sum(t["isHired"] for t in end["TeamMatesManager"]["team"]),
            "barrels": sum(o["kind"] == "woodBarrel" for o in end["ObjectOnSceneManager"]["placed"]),
            "deaths": self.deaths, "zombies": zombies,
            "clear_time": "" if cleared is None else round(cleared, 1),
        })
        self.rows.append(row)

    def play(self):
        self.accept_privacy()
        self.first_battle()
        self.tutorial()
        state = self.sleep(self.sim.do())
        while len(self.rows) < self.days:
            dawn = self.slow_down()
            books = self.sim.ledger.snapshot()
            state = self.harvest(dawn)
            state = self.trade(state)
            state = self.hire(state)
            state = self.buy_beds(state)
            self.place_barrels(state)
            dusk = self.wait_for_night()
            state, zombies, cleared = self.fight(dusk)
            if not player.alive(state):
                self.deaths += 1
                self.record(dawn, dusk, state, zombies, cleared, books)
                break
            if cleared is not None:
                state = self.collect_drops()
            state = self.sleep(state)
            self.record(dawn, dusk, state, zombies, cleared, books)
        return self.rows


def play_one(args):
    binary, content_dir, index, seed, days, content_arg = args
    run = Run(binary, content_dir, index, seed, days, content_arg)
    try:
        return run.play()
    finally:
        run.close()
