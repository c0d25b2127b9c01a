#!/usr/bin/env python3
"""Plays a short balance study and checks what it wrote: every run has its rows until the last day
or its death, the numbers are finite and the money never negative, the summary has each day."""
import csv
import math
import os
import subprocess
import sys
import tempfile

root, binary = sys.argv[1], sys.argv[2]
RUNS, DAYS = 2, 3
sys.path.insert(0, os.path.join(root, "tools"))
from balance.ledger import Ledger  # noqa: E402
from balance.report import longest_idle_streak, percentile, summarise  # noqa: E402
from balance.run import FIELDS  # noqa: E402

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


# The spread columns: the rank interpolation at the ends, between ranks and for one value.
for values, q, want in [([5], 0.9, 5), ([1, 2, 3, 4], 0.5, 2.5), ([10, 0, 20], 0.1, 2.0), ([3, 1, 2], 0.9, 2.8)]:
    check(abs(percentile(values, q) - want) < 1e-9, "percentile(%s, %s) = %s, want %s" % (values, q, percentile(values, q), want))

# The books: each change of money goes to the event just before it, and only that change.
MONEY, BAR = "MoneyManager.onMoneyChange", "PlayerHealth.onBarUpdate"
for events, want in [
    ([("MoneyItem.onTakeMoney", [[1, 0, 2], 12]), (MONEY, [12, 12]), (MONEY, [62, 50])], {"drops": 12, "quests": 50}),
    ([("ShopManager.onSellAllClick", []), (MONEY, [56, 56])], {"crops": 56}),
    ([("ShopManager.onBuyAmmo", ["ShotGun"]), (MONEY, [850, -150]), (MONEY, [810, -40])], {"ammo": 150, "wages": 40}),
    ([("AnalyticsEventsManager.onBuyGardenBed", ["Potato"]), (MONEY, [0, 0]), (MONEY, [650, -350])], {"beds": 350}),
    ([("AnalyticsEventsManager.onBuyWeapon", ["Uzi"]), (MONEY, [0, -1500]),
      ("AnalyticsEventsManager.onBuyObject", ["woodbarrel"]), (MONEY, [0, -120])], {"weapons": 1500, "objects": 120}),
    ([(BAR, [100.0]), (BAR, [80.0]), (BAR, [85.0]), (BAR, [60.0]), ("PlayerHealth.onHeal", [50.0])], {"damage": 45.0}),
]:
    ledger = Ledger()
    for name, args in events:
        ledger.on_event(name, args)
    got = {k: v for k, v in ledger.snapshot().items() if v}
    check(got == want, "books of %s: %s, want %s" % ([n for n, _ in events], got, want))

# Money piling up: the longest run of days that grew the money with nothing bought.
for days, want in [([(100, 200, 0), (200, 300, 0), (300, 100, 150), (100, 150, 0)], 2),
                   ([(100, 90, 0), (90, 80, 0)], 0), ([(100, 200, 40)], 0)]:
    rows = [{"day": i, "money_dawn": a, "money_dusk": b, "out_beds": 0, "out_ammo": spent, "out_weapons": 0,
             "out_objects": 0} for i, (a, b, spent) in enumerate(days)]
    check(longest_idle_streak(rows) == want, "idle streak of %s: %d, want %d" % (days, longest_idle_streak(rows), want))

# The share alive: a run dead on day 3 is gone from then on; one whose night ran through day 3 and
# has no row for it is still alive.
rows = [dict(dict.fromkeys(FIELDS, 0), run=run, day=day, deaths=dead, clear_time="")
        for run, day, dead in [(0, 2, 0), (0, 3, 1), (1, 2, 0), (1, 4, 0)]]
alive = {t["day"]: t["alive"] for t in summarise(rows, 2)}
check(alive == {2: 1.0, 3: 0.5, 4: 0.5}, "share alive per day: %s" % alive)

with tempfile.TemporaryDirectory() as out:
    r = subprocess.run([os.path.join(root, "scripts", "balance"), "--bin", binary, "--runs", str(RUNS),
                        "--days", str(DAYS), "--jobs", "2", "--out", out], capture_output=True, text=True, timeout=600)
    check(r.returncode == 0, "exit status %d: %s" % (r.returncode, r.stderr[-2000:]))
    check("nights survived: median" in r.stdout, "no survival line in the summary:\n" + r.stdout)
    with open(os.path.join(out, "runs.csv"), newline="") as f:
        rows = list(csv.DictReader(f))
    for run in range(RUNS):
        mine = [row for row in rows if int(row["run"]) == run]
        died = any(int(row["deaths"]) for row in mine)
        check(len(mine) == DAYS or (died and 1 <= len(mine) <= DAYS),
              "run %d has %d rows (died: %s)" % (run, len(mine), died))
        days = [int(row["day"]) for row in mine]
        check(days == sorted(set(days)), "run %d's days are not one per row in order: %s" % (run, days))
    numeric = ["money_dawn", "money_dusk", "score", "kills", "health_dawn", "damage", "ammo", "beds", "teammates",
               "barrels", "deaths", "zombies"] + [f for f in rows[0] if f[:3] in ("in_", "out") or f.startswith("ammo_")]
    for row in rows:
        for field in numeric + (["clear_time"] if row["clear_time"] else []):
            v = float(row[field])
            check(math.isfinite(v) and v >= 0, "%s = %s in %s" % (field, row[field], row))
        check(float(row["health_dawn"]) <= 100, "health above its maximum in %s" % row)
        check(int(row["beds"]) >= 1, "the tomato bed is missing in %s" % row)
    # Zombies come every night from the second day, and a run alive at dawn of its next day beat them.
    check(any(int(row["zombies"]) > 0 and row["clear_time"] for row in rows), "no night was fought and won")
    with open(os.path.join(out, "summary.csv"), newline="") as f:
        summary = list(csv.DictReader(f))
    check(sorted(int(s["day"]) for s in summary) == sorted({int(row["day"]) for row in rows}),
          "summary days differ from the runs' days")
    for s in summary:
        check(float(s["money_dusk_p10"]) <= float(s["money_dusk_median"]) <= float(s["money_dusk_p90"]),
              "money spread out of order in %s" % s)
    if "matplotlib is not installed" not in r.stdout:
        for name in ("money.png", "score.png", "survival.png", "ammo.png", "income.png", "clear.png", "index.html"):
            path = os.path.join(out, name)
            check(os.path.exists(path) and os.path.getsize(path) > 0, "missing or empty " + name)

for f in failures:
    print("FAIL:", f)
print("%d rows checked" % len(rows) if not failures else "%d failures" % len(failures))
sys.exit(1 if failures else 0)
