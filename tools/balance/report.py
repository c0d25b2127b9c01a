"""The runs' rows as CSV, their spread per day, a text summary and, where matplotlib is, plots."""
import csv
import html
import os
import statistics

from .run import FIELDS

SUMMARY_FIELDS = ["money_dawn", "money_dusk", "score", "kills", "health_dawn", "ammo", "beds", "zombies",
                  "clear_time"]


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


def summarise(rows, runs):
    """Per day: the runs still playing and, per measure, its median, 10 % and 90 % over them."""
    table = []
    for day, day_rows in by_day(rows).items():
        out = {"day": day, "runs": len(day_rows),
               "alive": sum(1 for r in day_rows if r["deaths"] == 0) / runs}
        for field in SUMMARY_FIELDS:
            values = [float(r[field]) for r in day_rows if r[field] != ""]
            for name, q in (("median", 0.5), ("p10", 0.1), ("p90", 0.9)):
                v = percentile(values, q)
                out["%s_%s" % (field, name)] = "" if v == "" else round(v, 2)
        table.append(out)
    return table


def write_summary(table, path):
    fields = ["day", "runs", "alive"] + ["%s_%s" % (f, n) for f in SUMMARY_FIELDS for n in ("median", "p10", "p90")]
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
    for day, day_rows in by_day(rows).items():
        grows = [r for r in day_rows if r["money_dusk"] > r["money_dawn"] and r["deaths"] == 0]
        if len(grows) * 2 > len(day_rows) and len(day_rows) > 0:
            lines.append("day %d: money grows over the day in most runs (nothing bought)" % day)
    broke = sorted({r["day"] for r in rows if r["ammo"] == 0})
    if broke:
        lines.append("days ending with no rounds left: " + ", ".join(map(str, broke)))
    return "\n".join(lines)


def plot(table, out_dir):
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
    band("ammo", "Rounds held after the night", "rounds", "ammo.png")

    fig, ax = plt.subplots(figsize=(7, 4))
    ax.step(days, [100 * r["alive"] for r in table], where="post")
    ax.set(title="Runs alive after each night", xlabel="day", ylabel="% of runs", ylim=(0, 105))
    ax.grid(alpha=0.3)
    fig.tight_layout()
    fig.savefig(os.path.join(out_dir, "survival.png"), dpi=90)
    plt.close(fig)
    pictures.append(("survival.png", "Runs alive after each night"))

    with open(os.path.join(out_dir, "index.html"), "w", encoding="utf-8") as f:
        f.write("<!doctype html><meta charset=utf-8><title>Harrowfield balance</title>\n"
                "<h1>Harrowfield balance</h1>\n<p><a href=summary.csv>summary.csv</a> · "
                "<a href=runs.csv>runs.csv</a></p>\n")
        for name, title in pictures:
            f.write("<figure><img src=%s alt='%s'><figcaption>%s</figcaption></figure>\n"
                    % (name, html.escape(title, quote=True), html.escape(title)))
    return [n for n, _ in pictures]
