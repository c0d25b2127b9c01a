#!/usr/bin/env bash
# The HUD at three window shapes (a desktop's 16:9, full HD, a phone's 19.5:9): by day and by
# night, the context buttons, the rate-us window, the problem panel and the arrows to zombies off
# the screen. Each picture is checked by pixel regions, and its last `dump ui` by check_layout: no
# two parts of the HUD over each other unless the layout lets one cover the other.
set -euo pipefail
bin="$1"
check="$2"
layout_check="$3"
layout="$4"
dir="$5"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mkdir -p "$dir"
rm -f "$dir"/*.png "$dir"/*.jsonl "$dir"/*.sim "$dir"/prefs*
export SDL_AUDIODRIVER=dummy

# shot NAME WxH: plays $dir/NAME.sim in a window of that size and checks the layout it ends on.
shot() {
  local name="$1" size="$2"
  xvfb-run -a -s '-screen 0 2400x1200x24' "$bin" --seed 1 --size "$size" --prefs "$dir/prefs-$name.sqlite3" \
    --screenshot "$dir/$name.png" --script "$dir/$name.sim" >"$dir/$name.jsonl"
  if grep '"type":"error"' "$dir/$name.jsonl"; then
    echo "$name.sim: a command could not be carried out"
    exit 1
  fi
  "$layout_check" "$layout" "$dir/$name.jsonl"
}
# script NAME LINES...: the saved day-2 game with its lessons done, then the lines, then dump ui.
script() {
  local name="$1"
  shift
  { cat "$here/hud_saved_day.inc"; printf '%s\n' "$@" "frames 2" "dump ui"; } >"$dir/$name.sim"
}

for size in 1280x720 1920x1080 2340x1080; do
  # Noon by the chicken yard with the farmer hired: money, kills and the ad button top left, the
  # quest, the farmer's face and the slots under them, the clock in the middle, the speed and
  # pause buttons top right, the talk button for the farmer, the weapons over the crops carried,
  # the change button low right.
  script "day-$size" "command DayNightManager.SetTime 12" "teleport -7 0 -20 0" "run 4" "face -7 1.2 -14"
  shot "day-$size" "$size"
  # The first hour of the second night: the red night mark, the wave's banner, and the zombies
  # coming from behind pointed at by red arrows on the edges.
  script "night-$size" "command DayNightManager.SetTime 19.9" "until DayNightManager.onNightIsComing 60" "run 6" \
    "teleport 0 0 -10 0"
  shot "night-$size" "$size"
done
echo "screenshots ok: the HUD by day and by night at three sizes"

# On the phone's shape: each context button where the player stands.
size=2340x1080
script "shop-$size" "command DayNightManager.SetTime 10" "teleport 20 0 -35.5 180" "run 0.5"
script "garden-$size" "command DayNightManager.SetTime 10" "teleport -3 0 -3.5 0" "run 0.5"
script "door-$size" "command DayNightManager.SetTime 10" "teleport -47.4 0 26 0" "run 0.5"
script "object-$size" "command DayNightManager.SetTime 12" "teleport 0 0 -28 180" "run 0.5" "look 0 350" "run 0.4" \
  "click ObjectButton.1" "frames 2" "click ObjectManager.dropButton" "run 0.5"
script "rate_us-$size" "until RateUsWindow.onShow 320"
script "problem-$size" "command DayNightManager.SetTime 12" "os offline" "run 3"
for name in shop garden door object rate_us problem; do shot "$name-$size" "$size"; done
