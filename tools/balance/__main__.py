"""scripts/balance: plays many seeded runs in parallel and writes what happened."""
import argparse
import glob
import os
import sys
from concurrent.futures import ThreadPoolExecutor

from . import report
from .run import play_one


def find_binary(root):
    found = sorted(glob.glob(os.path.join(root, "build", "*", "app", "harrowfield")) +
                   glob.glob(os.path.join(root, "build", "app", "harrowfield")), key=os.path.getmtime)
    return found[-1] if found else None


def main(argv=None):
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    ap = argparse.ArgumentParser(prog="balance", description=__doc__)
    ap.add_argument("--runs", type=int, default=16)
    ap.add_argument("--days", type=int, default=30)
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--out", default="balance")
    ap.add_argument("--seed", type=int, default=1, help="the first run's seed; the others follow it")
    ap.add_argument("--bin", help="the harrowfield binary (default: the newest under build/)")
    ap.add_argument("--content", help="a content folder to play instead of the checkout's")
    args = ap.parse_args(argv)
    for name in ("runs", "days", "jobs"):
        if not 1 <= getattr(args, name) <= 1000:
            ap.error("--%s takes 1 to 1000" % name)
    binary = args.bin or find_binary(root)
    if not binary or not os.access(binary, os.X_OK):
        ap.error("no harrowfield binary found; build first or pass --bin")
    content_dir = args.content or os.path.join(root, "content")
    os.makedirs(args.out, exist_ok=True)

    # Each run is its own simulator process, so threads are enough to keep the cores busy.
    jobs = [(binary, content_dir, i, args.seed + i, args.days, args.content) for i in range(args.runs)]
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(play_one, jobs))
    rows = [row for run_rows in results for row in run_rows]

    report.write_runs(rows, os.path.join(args.out, "runs.csv"))
    table = report.summarise(rows, args.runs)
    report.write_summary(table, os.path.join(args.out, "summary.csv"))
    summary = report.text_summary(rows, args.runs, args.days)
    print(summary)
    pictures = report.plot(table, rows, args.out, summary)
    if pictures is None:
        print("plots: python3-matplotlib is not installed; CSV files only")
    else:
        print("plots: " + ", ".join(os.path.join(args.out, p) for p in pictures) + ", "
              + os.path.join(args.out, "index.html"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
