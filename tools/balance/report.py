"""The runs' rows as CSV, their spread per day, a text summary and, where matplotlib is, plots."""
import csv
import html
import os
import statistics

from .ledger import INCOME, SPENDING
from .run import FIELDS, GUNS

INCOME_FIELDS = ["in_" + k for k in INCOME]
SPENDING_FIELDS = ["out_" + k for k in SPENDING]
SUMMARY_FIELDS = (["money_dawn", "money_dusk", "score", "kills", "health_dawn", "damage", "ammo"]
                  + ["ammo_" + g for g in GUNS] + ["beds", "teammates", "zombies", "clear_time", "income",
                                                   "spending"] + INCOME_FIELDS + SPENDING_FIELDS)
# Spending that buys something; wages are owed whatever the player does.
CHOSEN_SPENDING = ["out_beds", "out_ammo", "out_weapons", "out_objects"]


def percentile(values, q):
    """Linear interpolation between the closest ranks, as a spreadsheet's PERCENTILE does."""
    values = sorted(values)
    if not values:
        return ""
    pos = (len(values) - 1) * q
    lo = int(pos)
    hi = min(lo + 1, len(values) - 1)
    return values[lo] + (values[hi] - values[lo]) * (pos - lo)


def write_runs(rows, path):
    with open(path, "w", newline="", encoding="utf-8") as f:
        w = csv.DictWriter(f, fieldnames=FIELDS)
        w.writeheader()
        w.writerows(rows)


def by_day(rows):
    days = {}
    for r in rows:
        days.setdefault(r["day"], []).append(r)
    return dict(sorted(days.items()))


def value(row, field):
    """A column of the row, or the day's income or spending in all."""
    if field == "income":
        return sum(row[f] for f in INCOME_FIELDS)
    if field == "spending":
        return sum(row[f] for f in SPENDING_FIELDS)
    return row[field]


def summarise(rows, runs):
    """Per day: the runs still playing and, per measure, its median, 10 % and 90 % over them, and the
    mean of each income and spending column (means add up where medians do not)."""
    table = []
    # A night fought on through the next day skips that day's row, so the share alive counts deaths.
    died = [r["day"] for r in rows if r["deaths"]]
    for day, day_rows in by_day(rows).items():
        out = {"day": day, "runs": len(day_rows), "alive": (runs - sum(1 for d in died if d <= day)) / runs}
        for field in INCOME_FIELDS + SPENDING_FIELDS:
            out[field + "_mean"] = round(statistics.fmean(r[field] for r in day_rows), 2)
        for field in SUMMARY_FIELDS:
            values = [float(value(r, field)) for r in day_rows if value(r, field) != ""]
            for name, q in (("median", 0.5), ("p10", 0.1), ("p90", 0.9)):
                v = percentile(values, q)
                out["%s_%s" % (field, name)] = "" if v == "" else round(v, 2)
        table.append(out)
    return table


def write_summary(table, path):
    fields = (["day", "runs", "alive"] + [f + "_mean" for f in INCOME_FIELDS + SPENDING_FIELDS]
              + ["%s_%s" % (f, n) for f in SUMMARY_FIELDS for n in ("median", "p10", "p90")])
    with open(path, "w", newline="", encoding="utf-8") as f:
        w = csv.DictWriter(f, fieldnames=fields)
        w.writeheader()
        w.writerows(table)


def nights_survived(rows, runs):
    """Per run, the nights it came through alive."""
    survived = []
    for run in range(runs):
        mine = [r for r in rows if r["run"] == run]
        survived.append(sum(1 for r in mine if r["deaths"] == 0))
    return survived


def text_summary(rows, runs, days):
    survived = nights_survived(rows, runs)
    lines = ["runs: %d, days: %d" % (runs, days),
             "nights survived: median %g, 10%% %g, 90%% %g" % (
                 percentile(survived, 0.5), percentile(survived, 0.1), percentile(survived, 0.9))]
    deaths = {}
    for r in rows:
        if r["deaths"]:
            deaths[r["day"]] = deaths.get(r["day"], 0) + 1
    dead = 0
    first_most = None
    for day in sorted(deaths):
        dead += deaths[day]
        if dead * 2 > runs:
            first_most = day
            break
    lines.append("night by which most runs have died: %s" % (
        "none (most runs alive at the end)" if first_most is None else "day %d's" % first_most))
    died_on = ", ".join("day %d: %d" % (d, n) for d, n in sorted(deaths.items()))
    lines.append("deaths by night: " + (died_on or "none"))
    idle_days = []
    for day, day_rows in by_day(rows).items():
        if sum(1 for r in day_rows if idle(r)) * 2 > len(day_rows):
            idle_days.append(day)
    lines.append("days where money only grows (nothing bought) in most runs: "
                 + (", ".join(map(str, idle_days)) or "none"))
    streaks = [longest_idle_streak([r for r in rows if r["run"] == run]) for run in range(runs)]
    lines.append("longest run of such days in one run: %d (median over runs %g)" % (
        max(streaks, default=0), percentile(streaks, 0.5) if streaks else 0))
    short = {}
    for r in rows:
        if r["ammo_short"]:
            short[r["day"]] = short.get(r["day"], 0) + 1
    lines.append("days the bot could not afford the rounds for the night (runs): "
                 + (", ".join("day %d: %d" % (d, n) for d, n in sorted(short.items())) or "none"))
    broke = sorted({r["day"] for r in rows if r["ammo"] == 0})
    if broke:
        lines.append("days ending with no rounds left: " + ", ".join(map(str, broke)))
    return "\n".join(lines)


def idle(row):
    """A day on which the money grew and nothing was bought with it."""
    return row["money_dusk"] > row["money_dawn"] and not any(row[f] for f in CHOSEN_SPENDING)


def longest_idle_streak(run_rows):
    best = streak = 0
    for r in sorted(run_rows, key=lambda r: r["day"]):
        streak = streak + 1 if idle(r) else 0
        best = max(best, streak)
    return best


def plot(table, rows, out_dir, summary=""):
    """Writes the PNGs and the page showing them; returns the PNG names, or None without matplotlib."""
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        return None
    days = [r["day"] for r in table]
    pictures = []

    def band(field, title, ylabel, name):
        fig, ax = plt.subplots(figsize=(7, 4))
        med = [r[field + "_median"] for r in table]
        lo = [r[field + "_p10"] for r in table]
        hi = [r[field + "_p90"] for r in table]
        ax.fill_between(days, lo, hi, alpha=0.3, label="10-90 %")
        ax.plot(days, med, marker="o", label="median")
        ax.set(title=title, xlabel="day", ylabel=ylabel)
        ax.grid(alpha=0.3)
        ax.legend()
        fig.tight_layout()
        fig.savefig(os.path.join(out_dir, name), dpi=90)
        plt.close(fig)
        pictures.append((name, title))

    band("money_dusk", "Money at dusk", "coins", "money.png")
    band("score", "Score", "score", "score.png")
    def save(fig, name, title):
        fig.tight_layout()
        fig.savefig(os.path.join(out_dir, name), dpi=90)
        plt.close(fig)
        pictures.append((name, title))

    fig, ax = plt.subplots(figsize=(7, 4))
    ax.fill_between(days, [r["ammo_p10"] for r in table], [r["ammo_p90"] for r in table], alpha=0.2,
                    label="all, 10-90 %")
    ax.plot(days, [r["ammo_median"] for r in table], color="black", label="all, median")
    for g in GUNS:
        med = [r["ammo_%s_median" % g] for r in table]
        if any(med):
            ax.plot(days, med, marker=".", label=g + ", median")
    ax.set(title="Rounds held after the night", xlabel="day", ylabel="rounds")
    ax.grid(alpha=0.3)
    ax.legend(fontsize="small")
    save(fig, "ammo.png", "Rounds held after the night, per weapon")

    fig, ax = plt.subplots(figsize=(7, 4.5))
    bottom = [0.0] * len(table)
    for f in INCOME_FIELDS:
        v = [r[f + "_mean"] for r in table]
        ax.bar(days, v, bottom=bottom, label=f[3:])
        bottom = [b + x for b, x in zip(bottom, v)]
    bottom = [0.0] * len(table)
    for f in SPENDING_FIELDS:
        v = [-r[f + "_mean"] for r in table]
        ax.bar(days, v, bottom=bottom, label="spent on " + f[4:], hatch="//", alpha=0.8)
        bottom = [b + x for b, x in zip(bottom, v)]
    ax.axhline(0, color="black", linewidth=0.8)
    ax.set(title="Income (up) and spending (down) per day, mean over runs", xlabel="day", ylabel="coins")
    ax.grid(alpha=0.3)
    ax.legend(fontsize="x-small", ncol=2)
    save(fig, "income.png", "Income by source and spending by kind")

    fig, ax = plt.subplots(figsize=(7, 4))
    fought = [r for r in rows if r["zombies"] and r["clear_time"] != ""]
    lost = [r for r in rows if r["zombies"] and r["clear_time"] == ""]
    if fought:
        sc = ax.scatter([r["zombies"] for r in fought], [r["clear_time"] for r in fought],
                        c=[r["day"] for r in fought], cmap="viridis", label="cleared")
        fig.colorbar(sc, ax=ax, label="day")
    if lost:
        ax.scatter([r["zombies"] for r in lost], [0] * len(lost), marker="x", color="red",
                   label="not cleared (at 0)")
    ax.set(title="Time to clear the night against the wave's size", xlabel="zombies in the wave",
           ylabel="seconds")
    ax.grid(alpha=0.3)
    ax.legend()
    save(fig, "clear.png", "Time to clear each night against the wave's size")

    fig, ax = plt.subplots(figsize=(7, 4))
    ax.step(days, [100 * r["alive"] for r in table], where="post")
    ax.set(title="Runs alive after each night", xlabel="day", ylabel="% of runs", ylim=(0, 105))
    ax.grid(alpha=0.3)
    save(fig, "survival.png", "Runs alive after each night")

    with open(os.path.join(out_dir, "index.html"), "w", encoding="utf-8") as f:
        f.write("<!doctype html><meta charset=utf-8><title>Harrowfield balance</title>\n"
                "<h1>Harrowfield balance</h1>\n<p><a href=summary.csv>summary.csv</a> · "
                "<a href=runs.csv>runs.csv</a></p>\n<pre>%s</pre>\n" % html.escape(summary))
        for name, title in pictures:
            f.write("<figure><img src=%s alt='%s'><figcaption>%s</figcaption></figure>\n"
                    % (name, html.escape(title, quote=True), html.escape(title)))
    return [n for n, _ in pictures]
