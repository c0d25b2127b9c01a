"""What a player does with the controls: walk, pick a bed's row, trade at the shop, fight."""
import math

SHOP_ZONE = (20.0, -36.5)
NIGHT_POST = (-5.0, -15.0)  # the yard, where the farm starts; the waves come to the player


def position(state):
    p = state["Player"]["position"]
    return p[0], p[2]


def money(state):
    return state["MoneyManager"]["moneycount"]


def is_night(state):
    return state["DayNightManager"]["isNight"]


def alive(state):
    return state["Player"]["isAlive"] and not state["TPSController"]["isDead"]


# Windows that stop the clock until answered, and the answer a farmer who stays gives.
POPUPS = ["TrySurvivalModeWindow._continueButton", "AllEnemiesKilledWindow._okButton",
          "RateUsWindow._noThanksBtn"]


def dismiss_popups(sim, ui=None):
    ui = ui if ui is not None else sim.ui()
    for button in POPUPS:
        w = ui.get(button)
        if w and w["visible"] and w["interactable"]:
            click(sim, button, "frames 5")


def walk_to(sim, x, z, tolerance=0.7, limit=40.0):
    """Faces the point and pushes the joystick until there; returns the last state."""
    state = sim.do()
    spent, best, stuck = 0.0, None, 0
    while spent < limit and alive(state):
        if state["PauseManager"]["IsPause"]:
            dismiss_popups(sim)  # a window came up on the way
        px, pz = position(state)
        d = math.hypot(x - px, z - pz)
        if d < tolerance:
            break
        if best is not None and d > best - 0.05:
            stuck += 1
        else:
            best, stuck = d, 0
        step = max(0.1, min(1.0, d / 5.0))
        cmds = ["face %.2f 1 %.2f" % (x, z), "joystick 0 1"]
        if stuck >= 3:
            # Something is in the way: step to the side and over it.
            cmds = ["face %.2f 1 %.2f" % (x, z), "joystick 1 0.3", "tap jump"]
            stuck = 0
        state = sim.do(*cmds, "run %.2f" % step)
        spent += step
    return sim.do("joystick 0 0", "frames 2")


def click(sim, widget, settle="frames 3"):
    return sim.do("click " + widget, settle)


def visible(sim, widget):
    w = sim.ui().get(widget)
    return bool(w and w["visible"] and w["interactable"])


def bed_center(level, index):
    return level["gardenBeds"][index]["center"]


def walk_row(sim, level, index):
    """Walks the bed's row from end to end, picking every ripe vegetable on it."""
    cx, cz = bed_center(level, index)
    half = level["gardenBeds"][index]["size"][1] / 2.0 + 1.0
    walk_to(sim, cx, cz - half)
    return walk_to(sim, cx, cz + half)


def buy_bed(sim, level, index):
    cx, cz = bed_center(level, index)
    walk_to(sim, cx, cz, tolerance=0.5)
    if not visible(sim, "UIManager.manageGardenButton"):
        return sim.do()
    click(sim, "UIManager.manageGardenButton")
    state = click(sim, "GardenBedMenu.buyButton")
    if visible(sim, "GardenBedMenu.closeButton"):
        state = click(sim, "GardenBedMenu.closeButton")
    return state


def open_shop(sim):
    walk_to(sim, *SHOP_ZONE, tolerance=1.0)
    state = sim.do("run 0.3")
    if not state["ShopZone"]["isClientInside"] or not visible(sim, "UIManager.shopButton"):
        return None
    return click(sim, "UIManager.shopButton", "run 0.7")


def sell_all(sim, state):
    for veg, count in state["ItemManager"]["vegetables"].items():
        if count > 0:
            click(sim, "Card." + veg)
            state = click(sim, "ShopManager.sellAllButton")
    return state


def buy(sim, good, packs):
    """Buys up to so many of one good from the buy tab; returns the state after."""
    state = click(sim, "Card." + good)
    for _ in range(packs):
        before = money(state)
        state = click(sim, "ShopManager.buyNButton")
        if money(state) >= before:
            break
    return state


def close_shop(sim):
    return click(sim, "UIManager.closeShop", "run 0.5")


def choose_weapon(sim, name):
    """Tabs through the owned weapons until the wanted one is in hand."""
    state = sim.do()
    for _ in range(8):
        if state["WeaponManager"]["currentWeapon"] == name:
            break
        state = sim.do("key tap Tab", "run 0.6")
    return state


def teammate(state, name):
    return next(t for t in state["TeamMatesManager"]["team"] if t["name"] == name)


def hire(sim, name, limit=40.0):
    """Walks up to the teammate, opens his card with the talk button and hires him; returns the state."""
    state = sim.do()
    spent = 0.0
    while spent < limit and alive(state) and not visible(sim, "UIManager.interactTeamateButton"):
        x, _, z = teammate(state, name)["position"]
        walk_to(sim, x, z, tolerance=2.5, limit=4.0)
        state = sim.do("run 0.3")
        spent += 4.3
    if not visible(sim, "UIManager.interactTeamateButton"):
        return state
    click(sim, "UIManager.interactTeamateButton")
    if visible(sim, "TeamMateMenu.recuitButton"):
        click(sim, "TeamMateMenu.recuitButton")
    if visible(sim, "TeamMateMenu.closeButton"):
        click(sim, "TeamMateMenu.closeButton")
    return sim.do("frames 2")


def slot_of(state, kind):
    for i, slot in enumerate(state["ObjectManager"]["slots"]):
        if slot["kind"] == kind and slot["count"] > 0:
            return i
    return None


def place_object(sim, kind, x, z, reach=5.0):
    """Stands a few steps short of the spot, looks down at it and sets one object of the kind there."""
    state = sim.do()
    slot = slot_of(state, kind)
    if slot is None:
        return state
    px, pz = position(state)
    d = math.hypot(x - px, z - pz) or 1.0
    walk_to(sim, x - (x - px) / d * reach, z - (z - pz) / d * reach)
    sim.do("face %.2f 0 %.2f" % (x, z), "frames 2")
    click(sim, "ObjectButton.%d" % slot)
    if visible(sim, "ObjectManager.dropButton"):
        state = click(sim, "ObjectManager.dropButton")
    # The next of its kind comes to hand at once; a second tap on the slot puts it away.
    if state["ObjectManager"]["currentobject"] is not None:
        state = click(sim, "ObjectButton.%d" % slot)
    return state
