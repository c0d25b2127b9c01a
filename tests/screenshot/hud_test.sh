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
# The last `dump ui` rectangle, in pixels, of the first shown widget with that id: "x y w h".
rect_of() {
  tail -n 1 "$dir/$1.jsonl" | grep -o "\"id\":\"$2\",\"kind\":\"[A-Za-z]*\",\"visible\":true,[^]]*\]" | head -n 1 |
    sed -E 's/.*"rect":\[([-0-9]+),([-0-9]+),([-0-9]+),([-0-9]+)\]/\1 \2 \3 \4/'
}
# region NAME ID FX1 FY1 FX2 FY2 R G B TOL FRACTION: the part of the widget's rectangle between
# those fractions of its width and height must be that colour, as check_screenshot counts it.
region() {
  local name="$1" id="$2"
  local r
  r=$(rect_of "$name" "$id")
  if [ -z "$r" ]; then
    echo "$name: no shown $id"
    exit 1
  fi
  read -r x y w h <<<"$r"
  "$check" "$dir/$name.png" $(awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v a="$3" -v b="$4" -v c="$5" -v d="$6" \
    'BEGIN { printf "%d %d %d %d", x + w * a, y + h * b, x + w * c, y + h * d }') "${@:7}"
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
  region "day-$size" normalDayMark 0.05 0.05 0.95 0.2 184 147 52 20 0.9
  region "day-$size" UIManager.moneyText 0 0 0.6 1 255 214 77 40 0.15
  region "day-$size" ButtonElement.ShotGun 0.05 0.05 0.95 0.25 77 56 41 15 0.8
  region "day-$size" UIManager.interactTeamateButton 0.05 0.05 0.95 0.2 64 102 153 15 0.8
  region "day-$size" OnlineLeaderBoardMainView.rankText 0 0 1 1 0 0 0 60 0.05
  # The first hour of the second night: the red night mark, the wave's banner, and the zombies
  # coming from behind pointed at by red arrows on the edges.
  script "night-$size" "command DayNightManager.SetTime 19.9" "until DayNightManager.onNightIsComing 60" "run 6" \
    "teleport 0 0 -10 0"
  shot "night-$size" "$size"
  region "night-$size" redDayMark 0.05 0.05 0.95 0.2 141 16 18 15 0.9
  region "night-$size" WaveMessage 0.02 0.05 0.1 0.95 71 18 26 20 0.8
  region "night-$size" EnemyPointerIcon.arrow 0 0 1 1 219 41 31 40 0.2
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
# Each button in its own colour at the right thumb (the talk button is in the day pictures); the
# take and use buttons side by side.
region "shop-$size" UIManager.shopButton 0.05 0.05 0.95 0.2 140 107 31 15 0.8
region "garden-$size" UIManager.manageGardenButton 0.05 0.05 0.95 0.2 77 128 51 15 0.8
region "door-$size" UIManager.doorButton 0.05 0.05 0.95 0.2 107 69 38 15 0.8
region "object-$size" UIManager.takeInteractButton 0.05 0.05 0.95 0.2 60 86 115 25 0.8
region "object-$size" UIManager.interactButton 0.05 0.05 0.95 0.2 60 86 115 25 0.8
# The rate-us window's green rating button over the shaded game, the HUD's quest row shaded too.
region "rate_us-$size" RateUsWindow._rateUsBtn 0.05 0.05 0.95 0.2 56 140 51 20 0.9
region "rate_us-$size" QuestManager.questDescriptions\\[0\\] 0.6 0.1 0.95 0.9 34 21 19 10 0.8
# No internet: the red card over the whole shaded HUD, the quest row and the speed button dimmed.
region "problem-$size" ProblemPanel.problemPanel 0.4 0.4 0.45 0.42 108 27 27 20 0.9
region "problem-$size" QuestManager.questDescriptions\\[0\\] 0.6 0.1 0.95 0.9 31 42 52 10 0.8
echo "screenshots ok: the context buttons, the rate-us window and the problem panel"
