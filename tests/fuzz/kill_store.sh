#!/usr/bin/env bash
# kill_store.sh BIN SHIM CONTENT [POINTS]: kills a seeded game with SIGKILL at chosen writes of its
# store (LD_PRELOAD shim) and checks that every store reopens whole, holding exactly what the
# same run without the kill held at one of its moments: never a mix of two saves, never damaged.
set -uo pipefail
bin="$1"; shim="$2"; content="$3"; points="${4:-30}"
dir=$(mktemp -d)
# KEEP=1 leaves the folder behind, to look at a failure.
trap '[ -n "${KEEP:-}" ] || rm -rf "$dir"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0"

# Every line that can write is followed by a dump, and the runs go a frame at a time, so the
# replay shows each state the store passes through between two commands.
{
  printf 'prefs set PrivacyPolicyAccept int 1\ndump prefs\nrun 1\ndump prefs\n'
  printf 'click LicenseAgreementWindow._playBtn\ndump prefs\n'
  for i in 1 2 3; do
    printf 'repeat 40\nframes 1\ndump prefs\nend\n'
    printf 'command MoneyManager.AdMoney\ndump prefs\ncommand SaveManager.SaveContext\ndump prefs\n'
  done
} >"$dir/play.sim"

# A prefs line without its frame and time; the file keeps -0.0 as 0.0, which is the same number.
prefs_only() { grep '"type":"prefs"' | sed -e 's/^{"frame":[0-9]*,"time":[0-9.]*,//' -e 's/:-0\.0\([,}]\)/:0.0\1/g'; }

reopen() {  # the store as a fresh start reads it, before anything runs
  printf 'dump prefs\n' | "$bin" sim --prefs "$1" --content "$content" - 2>"$dir/reopen.err" | prefs_only
}

HF_KILL_PATH="$dir/ref.db" HF_KILL_COUNT_FILE="$dir/count" LD_PRELOAD="$shim" \
  "$bin" sim --seed 5 --prefs "$dir/ref.db" --content "$content" "$dir/play.sim" >"$dir/ref.out" 2>"$dir/ref.err" || {
  echo "the run without a kill failed"; tail -5 "$dir/ref.err"; exit 1; }
writes=$(cat "$dir/count")
# The states the store may be left in: empty, or any the replay dumped.
{ echo '"type":"prefs","keys":{}}'; prefs_only <"$dir/ref.out"; } | sort -u >"$dir/states"
[ "$writes" -gt 0 ] || { echo "the shim saw no write to the store"; exit 1; }

failed=0
step=$(( writes > points ? writes / points : 1 ))
tried=0
for ((k = 1; k <= writes; k += step)); do
  rm -f "$dir"/k.db*
  HF_KILL_PATH="$dir/k.db" HF_KILL_AT=$k LD_PRELOAD="$shim" \
    "$bin" sim --seed 5 --prefs "$dir/k.db" --content "$content" "$dir/play.sim" >/dev/null 2>&1 &
  wait $! 2>/dev/null
  status=$?
  tried=$((tried + 1))
  [ "$status" -eq 137 ] || { echo "write $k: the run was not killed (status $status)"; failed=1; continue; }
  state=$(reopen "$dir/k.db")
  if ls "$dir"/k.db.damaged-* >/dev/null 2>&1 || grep -qi damaged "$dir/reopen.err"; then
    echo "write $k of $writes: the store was damaged"; failed=1
  elif ! grep -qxF "$state" "$dir/states"; then
    echo "write $k of $writes: the store holds a state the run never had: ${state:0:200}"; failed=1
  fi
done
echo "kill_store: $tried kills among $writes writes, every store whole: $([ $failed = 0 ] && echo yes || echo no)"
exit $failed
