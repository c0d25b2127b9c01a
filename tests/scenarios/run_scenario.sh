#!/usr/bin/env bash
# Runs a sim script twice: the two outputs must be identical, the exit status must be the one in
# an `# exit: N` line (default 0), and every `# expect: TEXT` line must appear in the output.
set -uo pipefail
bin="$1"
script="$2"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

want_exit=$(sed -n 's/^# exit: *//p' "$script" | head -1)
want_exit=${want_exit:-0}

"$bin" sim --seed 3 "$script" >"$out/a.jsonl" 2>"$out/a.err"
status=$?
if [ "$status" -ne "$want_exit" ]; then
  echo "exit status $status, expected $want_exit"; cat "$out/a.err"; tail -5 "$out/a.jsonl"; exit 1
fi
"$bin" sim --seed 3 "$script" >"$out/b.jsonl" 2>"$out/b.err"
if ! cmp -s "$out/a.jsonl" "$out/b.jsonl"; then
  echo "two runs of the same script and seed differ:"; diff "$out/a.jsonl" "$out/b.jsonl" | head -20; exit 1
fi
failed=0
while IFS= read -r expect; do
  if ! grep -qF -- "$expect" "$out/a.jsonl" "$out/a.err"; then
    echo "missing: $expect"; failed=1
  fi
done < <(sed -n 's/^# expect: //p' "$script")
if [ "$failed" -ne 0 ]; then echo "--- output (last 30 lines) ---"; tail -30 "$out/a.jsonl"; exit 1; fi
echo "ok: $(wc -l <"$out/a.jsonl") lines, deterministic"
