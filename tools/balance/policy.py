"""The bot's choices, one function per decision, so a designer can change how it plays.

Each takes the latest `dump state` (and the content where prices are needed) and returns what to
do; none of them touches the simulator.
"""
import math

from .player import NIGHT_POST

# The weapons in the order a player would want them, best last.
# The shotgun's spread forgives the bot's aim more than the Uzi's stream does.
WEAPON_ORDER = ["Axe", "Revolver", "Pistol", "Uzi", "ShotGun", "AKM"]
# Rounds a weapon spends on one zombie of the first night (more as the waves' health grows), and how
# many nights of them to hold; a boss counts as so many zombies.
SHOTS_PER_KILL = {"ShotGun": 2, "Revolver": 2, "Pistol": 4, "Uzi": 8, "AKM": 5}
NIGHTS_OF_AMMO = 1.5
BOSS_ZOMBIES = 8
QUIET_MORNING = 15.0  # seconds of a morning without a live zombie that end the fight
LOW_HEALTH = 35.0
RETREAT_DISTANCE = 4.0
CHASE_DISTANCE = 14.0
DROP_WALK = 60.0
# Hands in the order they are hired, and the mornings of wages kept in hand beside the fee.
HIRING_ORDER = ["farmer", "bodyGuard"]
WAGE_DAYS = 3
# One barrel on each open road, this far from the night post towards its gate.
BARREL = "WoodBarrel"
BARREL_DISTANCE = 22.0


def owned_weapons(state):
    return {w["weaponName"]: w for w in state["WeaponManager"]["weapons"] if w["isTaken"]}


def offer(state):
    return {g["name"]: g for g in state["ShopManager"]["randomOffer"] if g["count"] > 0}


def coming_wave(state, waves):
    """The coming night's zombies in first-night zombies: a hired bodyguard draws five more, a boss
    counts as several, and all of them are as much tougher as the wave's health multiplier."""
    night = state["DayNightManager"]["numberOfNight"] + 1
    if night < 1:
        return 0
    data = waves["nights"][min(night, len(waves["nights"])) - 1]
    guard = any(t["isHired"] and t["kind"] == "bodyGuard" for t in state["TeamMatesManager"]["team"])
    zombies = data["fullcountOfWave"] + (5 if guard else 0) + BOSS_ZOMBIES * data["countofBoos"]
    return zombies * data["Xhealth"]


def ammo_reserve(state, waves, goods):
    """Money kept back for the coming night's ammunition before anything else is bought."""
    need = coming_wave(state, waves) * SHOTS_PER_KILL.get(best_gun(state), 3) * NIGHTS_OF_AMMO
    gun = best_gun(state)
    have = _rounds(owned_weapons(state).get(gun))
    pack = goods.get(gun + "_ammo")
    if not pack:
        return 0
    packs = max(0.0, need - have) / pack["rounds"]
    return int(packs + 0.999) * pack["pricePeriod"][0]


def bed_to_buy(state, goods, garden, money_left):
    """The unbought, unlocked bed with the best income per price that the money allows."""
    best, best_ratio = None, 0.0
    for bed in state["GardenManager"]["beds"]:
        if bed["IsBought"] or not bed["available"]:
            continue
        good = goods.get(bed["crop"])
        if not good or good["price"] > money_left:
            continue
        lo, hi = good["pricePeriod"]
        ratio = garden["beds"][bed["crop"]]["harvestPoints"] * (lo + hi) / 2.0 / good["price"]
        if ratio > best_ratio:
            best, best_ratio = bed["index"], ratio
    return best


def weapon_to_buy(state, money_left):
    """The next better weapon on offer once the money for it is there after the reserve."""
    owned = owned_weapons(state)
    on_offer = offer(state)
    for name in reversed(WEAPON_ORDER):
        good = on_offer.get(name + "_gun")
        if name in owned or not good or good["price"] > money_left:
            continue
        if WEAPON_ORDER.index(name) > WEAPON_ORDER.index(best_gun(state)):
            return name + "_gun"
    return None


def ammo_to_buy(state, waves, goods, money_left):
    """Packs per ammunition to buy: enough for the coming night with the best gun, then the rest."""
    on_offer = offer(state)
    owned = owned_weapons(state)
    plan = []
    for name in sorted(owned, key=WEAPON_ORDER.index, reverse=True):
        good = on_offer.get(name + "_ammo")
        if not good or name not in SHOTS_PER_KILL:
            continue
        need = coming_wave(state, waves) * SHOTS_PER_KILL[name] * NIGHTS_OF_AMMO - _rounds(owned[name])
        if need <= 0:
            continue
        packs = min(good["count"], int(need / goods[name + "_ammo"]["rounds"] + 0.999), int(money_left // good["price"]))
        if packs > 0:
            plan.append((name + "_ammo", packs))
            money_left -= packs * good["price"]
    return plan


def teammate_to_hire(state, cast, money_left):
    """Today's candidate when he is the next kind wanted, unlocked, and the fee and a few mornings of
    everyone's wages are there after the reserve; else None."""
    team = state["TeamMatesManager"]["team"]
    hired = [t["kind"] for t in team if t["isHired"]]
    wanted = next((k for k in HIRING_ORDER if k not in hired), None)
    candidate = team[state["TeamMatesManager"]["currentIndex"]]
    data = cast.get(candidate["name"])
    if wanted is None or candidate["isHired"] or candidate["kind"] != wanted or not candidate["active"] or not data:
        return None
    if state["DayNightManager"]["fullDay"] < data["dayUnblock"]:
        return None
    wages = sum(cast[t["name"]]["salaryPerDay"] for t in team if t["isHired"]) + data["salaryPerDay"]
    return candidate["name"] if money_left >= data["price"] + WAGE_DAYS * wages else None


def barrel_spots(state, level):
    """Points on the roads from the gates open at the coming night to the night post that have no
    barrel near them yet."""
    night = state["DayNightManager"]["numberOfNight"] + 1
    placed = [o["position"] for o in state["ObjectOnSceneManager"]["placed"] if o["kind"] == "woodBarrel"]
    spots = []
    for gate in level["zombieSpawnPoints"]:
        if gate["openFromNight"] > night:
            continue
        gx, _, gz = gate["position"]
        d = math.hypot(gx - NIGHT_POST[0], gz - NIGHT_POST[1])
        x = NIGHT_POST[0] + (gx - NIGHT_POST[0]) * BARREL_DISTANCE / d
        z = NIGHT_POST[1] + (gz - NIGHT_POST[1]) * BARREL_DISTANCE / d
        if all(math.hypot(x - px, z - pz) > 4.0 for px, _, pz in placed):
            spots.append((x, z))
    return spots


def barrels_to_buy(state, level, goods, money_left):
    """Barrels for the open roads still without one, less those already in the slots."""
    held = sum(s["count"] for s in state["ObjectManager"]["slots"] if s["kind"] == "woodBarrel")
    good = offer(state).get(BARREL)
    if not good:
        return 0
    want = len(barrel_spots(state, level)) - held
    return max(0, min(want, good["count"], int(money_left // good["price"])))


def ammo_short(state, waves):
    """Whether the rounds held, in kills, fall short of the coming wave."""
    owned = owned_weapons(state)
    kills = sum(_rounds(w) / SHOTS_PER_KILL[n] for n, w in owned.items() if n in SHOTS_PER_KILL)
    return kills < coming_wave(state, waves)


def best_gun(state):
    """The best owned weapon that still has rounds, else the axe."""
    owned = owned_weapons(state)
    for name in reversed(WEAPON_ORDER):
        if name in owned and (name == "Axe" or _rounds(owned[name]) > 0):
            return name
    return "Axe"


def nearest_zombie(state):
    px, _, pz = state["Player"]["position"]
    alive = [z["position"] for z in state["zombies"] if not z["isDead"]]
    return min((math.hypot(x - px, z - pz) for x, _, z in alive), default=None)


def worth_walking(px, pz, x, z):
    """Whether a fallen zombie's drop is near enough the farm to fetch after the wave."""
    return math.hypot(x - px, z - pz) < DROP_WALK and abs(x) < 58 and abs(z) < 58


def night_move(state):
    """The joystick while aiming at the nearest zombie: back off when hurt and it is close, close
    in when it lingers out of range, else hold the ground."""
    d = nearest_zombie(state)
    if d is None:
        return "joystick 0 0"
    if state["Player"]["heath"] < LOW_HEALTH and d < RETREAT_DISTANCE:
        return "joystick 0 -1"
    if d > CHASE_DISTANCE:
        return "joystick 0 1"
    return "joystick 0 0"


def _rounds(weapon):
    if not weapon:
        return 0
    return weapon["ammo"] + weapon["currentCapasityOfMagazine"]
