"""Money in and out by where it came from, and the hits the player took, read from the game's trace.

The game raises a named event just before most changes of the balance (a coin picked up, a sell-all,
a box of rounds, a gun, an object, a bed); the change that follows is booked to it. A gain with no
such event is a quest's reward; a loss with none is a wage (the hiring fee and the morning pay).
"""

INCOME = ("crops", "drops", "quests")
SPENDING = ("beds", "ammo", "weapons", "objects", "wages")

CAUSES = {
    "MoneyItem.onTakeMoney": "drops",
    "ShopManager.onSellAllClick": "crops",
    "ShopManager.onBuyAmmo": "ammo",
    "AnalyticsEventsManager.onBuyWeapon": "weapons",
    "AnalyticsEventsManager.onBuyObject": "objects",
    "AnalyticsEventsManager.onBuyGardenBed": "beds",
}
MONEY = "MoneyManager.onMoneyChange"
HEALTH = "PlayerHealth.onBarUpdate"
WATCHED = frozenset(CAUSES) | {MONEY, HEALTH}


class Ledger:
    def __init__(self):
        self.totals = dict.fromkeys(INCOME + SPENDING, 0)
        self.damage = 0.0
        self.health = None
        self.cause = None

    def on_event(self, name, args):
        if name in CAUSES:
            self.cause = CAUSES[name]
        elif name == MONEY:
            self._book(args[1])
        elif name == HEALTH:
            health = float(args[0])
            if self.health is not None and health < self.health:
                self.damage += self.health - health
            self.health = health

    def _book(self, change):
        if change == 0:
            return
        if change > 0:
            kind = self.cause if self.cause in INCOME else "quests"
        else:
            kind = self.cause if self.cause in SPENDING else "wages"
        self.totals[kind] += abs(change)
        self.cause = None

    def snapshot(self):
        return dict(self.totals, damage=self.damage)
