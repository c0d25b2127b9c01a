#!/usr/bin/env bash
# Command lines a typo away from a good one: each must be refused with status 2 and the usage,
# never run as something else (a seed of "12abc" as 12, "-1" as 4294967295, a folder as an empty
# script).
set -uo pipefail
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'run 0.1\n' >"$dir/ok.sim"

failed=0
check() {
  local want="$1"; shift
  "$bin" "$@" </dev/null >"$dir/out" 2>"$dir/err"
  local got=$?
  if [ "$got" -ne "$want" ]; then
    echo "harrowfield $*: status $got, expected $want"; head -3 "$dir/err"; failed=1
  fi
}
check 0 sim --seed 4294967295 "$dir/ok.sim"
check 0 sim --seed 0 "$dir/ok.sim"
check 2 sim --seed 12abc "$dir/ok.sim"
check 2 sim --seed -1 "$dir/ok.sim"
check 2 sim --seed 4294967296 "$dir/ok.sim"
check 2 sim --seed "" "$dir/ok.sim"
check 2 sim "$dir"
check 2 sim "$dir/missing.sim"
check 2 --screenshot "$dir/x.png" --after 1e400
check 2 --screenshot "$dir/x.png" --after nan
check 2 --screenshot "$dir/x.png" --after 5s
check 0 sim --size 2340x1080 --dpi 400 "$dir/ok.sim"
check 2 sim --size 2340 "$dir/ok.sim"
check 2 sim --size 2340x "$dir/ok.sim"
check 2 sim --size 100x100 "$dir/ok.sim"
check 2 sim --size 99999x1080 "$dir/ok.sim"
check 2 sim --size 2340x1080x2 "$dir/ok.sim"
check 2 sim --size -2340x1080 "$dir/ok.sim"
check 2 sim --dpi 0 "$dir/ok.sim"
check 2 sim --dpi 96.5 "$dir/ok.sim"
check 2 sim --dpi "" "$dir/ok.sim"
exit $failed
