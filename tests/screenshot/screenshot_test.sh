#!/usr/bin/env bash
# Renders the privacy window, the farm HUD and scripted moments of play in a real window under
# Xvfb and checks the pictures.
set -euo pipefail
bin="$1"
check="$2"
dir="$3"
board="$4"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mkdir -p "$dir"
rm -f "$dir"/*.png "$dir"/prefs*
export SDL_AUDIODRIVER=dummy
run() { xvfb-run -a -s '-screen 0 1280x720x24' "$@"; }

# First launch: the privacy window over the entry scene.
run "$bin" --prefs "$dir/prefs.sqlite3" --screenshot "$dir/privacy.png" --after 1
"$check" "$dir/privacy.png" \
  300 150 980 230   237 227 199 12 0.60 \
  470 480 810 540    56 140  51 30 0.50 \
  0 0 200 100         12  18  14 30 0.90

# Accept through the simulator on the same store, then the farm with its clock, the gold day
# mark beside it and, top left, the balance in gold.
printf 'run 1\nclick LicenseAgreementWindow._playBtn\nrun 1\n' | "$bin" sim --prefs "$dir/prefs.sqlite3" - >/dev/null
run "$bin" --prefs "$dir/prefs.sqlite3" --screenshot "$dir/farm.png" --after 3
"$check" "$dir/farm.png" \
  0 100 1280 180    140 188 235 45 0.50 \
  0 650 1280 720     92 140  61 50 0.50 \
  500 20 620 76     255 255 255 40 0.05 \
  30 42 130 74      255 214  77 40 0.20 \
  400 12 480 26     184 147  52 15 0.90
echo "screenshots ok: $dir/privacy.png $dir/farm.png"

# The farm by day from behind the player, who faces the first battle with the sun ahead: the
# figure, in its own shade, below the crosshair, the on-screen controls.
printf 'run 1\nclick LicenseAgreementWindow._playBtn\nrun 1\n' | "$bin" sim --prefs "$dir/prefs-player.sqlite3" - >/dev/null
run "$bin" --prefs "$dir/prefs-player.sqlite3" --screenshot "$dir/player.png" --after 3
"$check" "$dir/player.png" \
  560 420 620 480    24  38  77 20 0.80 \
  560 540 575 620    31  28  26 20 0.80 \
  637 357 643 363   255 255 255 20 0.90 \
  1157 405 1163 455 255 255 255 20 0.90 \
  1108 380 1120 480   0   0   0 20 0.90 \
  150 530 190 570   225 239 217 20 0.90
echo "screenshot ok: $dir/player.png"

# A picture played from a script. The window run must print what the simulator prints for the
# same script, seed and store, with --after as one more `run`, and no command may have failed.
# The picture is named after the script unless a third argument names it; a fourth gives a
# script written elsewhere.
scripted() {
  local name="$1" after="${2:-0}" shot="${3:-$1}"
  local script="${4:-$here/$name.sim}"
  run "$bin" --seed 1 --prefs "$dir/prefs-$shot.sqlite3" --screenshot "$dir/$shot.png" \
    --script "$script" --after "$after" >"$dir/$shot.jsonl"
  { cat "$script"; echo "run $after"; } |
    "$bin" sim --seed 1 --prefs "$dir/prefs-$shot-sim.sqlite3" - >"$dir/$shot-sim.jsonl"
  if ! cmp -s "$dir/$shot-sim.jsonl" "$dir/$shot.jsonl"; then
    echo "the window run of $name.sim for $shot.png printed other lines than the simulator:"
    diff "$dir/$shot-sim.jsonl" "$dir/$shot.jsonl" | head -20
    exit 1
  fi
  if grep '"type":"error"' "$dir/$shot.jsonl"; then
    echo "$script: a command could not be carried out"
    exit 1
  fi
}

# Aiming: the over-the-shoulder view brings the figure closer and to the left, clear of the
# crosshair (its shirt and head fill what is grass in player.png, and grass shows where
# player.png has the figure), the crosshair stays, and the aim button turns red. The shed's grey
# wall stands on the left, where the drag to the right brought it.
scripted aim
"$check" "$dir/aim.png" \
  365 420 470 540    23  37  75 20 0.80 \
  395 350 435 385    82  74  68 25 0.70 \
  560 440 620 490    99 149  74 30 0.80 \
  637 357 643 363   255 255 255 20 0.90 \
  1157 405 1163 455 255   0   0 20 0.90 \
  40 330 160 390     88  98 100 20 0.80
echo "screenshot ok: $dir/aim.png"

# Aiming after the view has turned a quarter: the body has turned with it, the gun's barrel shows
# past the head, held out along the view towards the crosshair; the ground in front of the
# crosshair lies clear.
scripted aim_turn
"$check" "$dir/aim_turn.png" \
  454 383 472 388    24  27  34 25 0.60 \
  365 430 470 520    23  37  75 25 0.80 \
  560 400 720 500   120 181  90 30 0.90 \
  637 357 643 363   255 255 255 20 0.90
echo "screenshot ok: $dir/aim_turn.png"

# Five minutes into a game the rate-us window: its card over the shaded, held farm, the gold
# title and the three buttons, the rating one green; the aim lesson's finger on the aim button is
# shaded with the rest of the HUD, under the window.
scripted rate_us
"$check" "$dir/rate_us.png" \
  320 350 960 400    26  33  26 10 0.95 \
  440 232 840 268   255 214  77 40 0.15 \
  760 420 940 436    56 140  51 20 0.90 \
  340 420 520 436    92  82  77 20 0.90 \
  1160 440 1180 450 115  97  23 20 0.90
echo "screenshot ok: $dir/rate_us.png"

# A shot into a zombie: the blood-coloured burst where the crosshair meets its reaching arm (seen
# from over the shoulder, just left of the crosshair), the pale streak of the ray beside it, and
# the counter down to "Kill 10 zombies" (the left stroke of the 0, where the 1 of player.png
# leaves the banner bare).
scripted hit
"$check" "$dir/hit.png" \
  592 346 628 372   135  20  15 35 0.15 \
  570 378 586 390   210 210 130 35 0.05 \
  612 159 616 166   255 255 255 60 0.70
echo "screenshot ok: $dir/hit.png"

# The first battle: its banner with "Kill 11 zombies" (the second 1: bare banner on its left,
# its stem white), and two of the group close in, lit, each with a full red health bar over its
# head: the left one's face and eyes, olive shirt and trousers, the right one's brown shirt.
scripted battle 5
"$check" "$dir/battle.png" \
  440 105 840 140   109  84 102 25 0.70 \
  612 159 616 166   109  84 102 25 0.90 \
  617 159 621 166   255 255 255 60 0.60 \
  450 321 504 326   196  33  30 30 0.80 \
  705 320 765 325   197  32  28 30 0.80 \
  466 359 484 369   147 164 127 20 0.80 \
  467 355 483 358   206  44  33 30 0.80 \
  462 378 492 412   123 135  84 20 0.70 \
  477 430 490 465   112 113 182 25 0.60 \
  715 380 745 410   175 135  73 20 0.80
echo "screenshot ok: $dir/battle.png"

# Bitten: a red glow along every edge of the view (the left and right edges, the bottom between
# the controls, the top beside the clock), while the middle stays as it was: sky above the
# figure and its blue shirt, in the shade of the zombie beside it.
scripted damage
"$check" "$dir/damage.png" \
  0 200 12 520      139  36  32 30 0.90 \
  1268 200 1280 360 139  36  40 30 0.90 \
  860 708 940 720   136  37  20 30 0.90 \
  0 0 480 8         140  40  48 30 0.90 \
  600 200 680 240   140 188 235 20 0.90 \
  550 425 585 470    26  40  80 25 0.80
echo "screenshot ok: $dir/damage.png"

# Killed: a moment after the death the view circles above the body, among the zombies crowding
# over it (the blue shirt in the middle), and darkens; the joystick, the aim button, the pause
# button and the battle banner are gone, leaving the grass, dim under the night sky and dimmed again,
# where they stood; the zombies' health bars ride over their lowered heads.
scripted death
"$check" "$dir/death.png" \
  600 300 640 340    12  18  50 25 0.50 \
  60 440 280 660     14  25  18 10 0.95 \
  1104 374 1216 486  14  25  18 10 0.95 \
  1196 16 1260 80    14  25  18 10 0.95 \
  620 95 850 180     14  25  18 10 0.95 \
  650 197 765 205   107  13  12 20 0.80 \
  475 231 592 240   107  13  12 20 0.80
echo "screenshot ok: $dir/death.png"

# A second later the game-over window: its card, red title, start-over and leaders buttons over
# the view, which shows the night's grass dimmed beside the card, darker than the card and not one
# flat colour over everything.
scripted death 1 game_over
"$check" "$dir/game_over.png" \
  360 380 920 470    26  23  20  8 0.95 \
  500 180 780 220   229  51  41 30 0.25 \
  430 485 700 495    82  97 131 15 0.90 \
  730 485 850 495    71  77  84 15 0.90 \
  20 300 320 460     21  15  11  4 0.95 \
  960 300 1260 460   21  15  11  4 0.95
echo "screenshot ok: $dir/game_over.png"

# The second night: its zombies are the first night's bodies handed out again, and they come in
# standing. The walker left of the player, by the fence, shows its blue shirt and its head where a
# body still in its death pose would leave the grass and the night sky; the banner counts the
# night's twelve, reddened by the bite's glow, and the red night mark stands beside the clock.
scripted night_two
"$check" "$dir/night_two.png" \
  425 345 442 372    14  14  30 12 0.80 \
  428 330 438 338    26  25  27  8 0.45 \
  430 112 850 168    71  18  26 15 0.60 \
  400 12 480 26     141  16  18 15 0.90
echo "screenshot ok: $dir/night_two.png"

# The house's front by day: the shadow of the straight eaves is an even band, so the wall below it
# is lit alike in the middle and towards the corner; a window is dark glass in a pale frame.
scripted house
"$check" "$dir/house.png" \
  660 355 720 390   184 153 117 20 0.90 \
  800 355 850 390   184 153 117 20 0.90 \
  733 332 750 348    79 109 130 20 0.80 \
  732 326 778 329   215 215 205 25 0.70
echo "screenshot ok: $dir/house.png"

# Three bought beds in the late morning from the player's camera, seen along the carrot row:
# orange carrots with green leaves on lit soil between darker furrows, red strawberries on the
# next bed and yellow squashes on the one behind it, grass beside them.
scripted bed
"$check" "$dir/bed.png" \
  798 316 802 324   205 104  30 30 0.60 \
  798 330 804 337   100 210  80 20 0.90 \
  380 412 480 436   119  87  61 10 0.90 \
  400 399 440 403    94  68  48 10 0.80 \
  442 244 447 246   230  50 100 35 0.50 \
  539 204 542 207   255 250  90 25 0.80 \
  40 250 200 290    121 181  90 12 0.90
echo "screenshot ok: $dir/bed.png"

# The shop's sell tab: the tab marked, the tomato and carrot cards with their pictures, the
# carrot card framed as selected and the tomato card not, two placeholders filling the row, the
# sell button and a quantity.
scripted shop_sell
"$check" "$dir/shop_sell.png" \
  62 86 238 90      255 217  77 20 0.90 \
  272 86 448 90      56  43  31 15 0.90 \
  282 170 288 380   255 217  77 20 0.90 \
  42 170 48 380      77  56  41 15 0.90 \
  100 190 200 280   219  41  31 20 0.90 \
  340 190 440 280   242 115  20 20 0.90 \
  540 180 720 370    49  42  36 10 0.90 \
  1000 312 1220 368  64 115  64 20 0.70 \
  1100 195 1120 225 255 255 255 40 0.20
echo "screenshot ok: $dir/shop_sell.png"

# The buy tab: its mark, the selected revolver card framed, the shells card with its red second
# picture, a locked card darkened, and the not-enough-money notice in red.
scripted shop_buy
"$check" "$dir/shop_buy.png" \
  272 86 448 90     255 217  77 20 0.90 \
  62 86 238 90       56  43  31 15 0.90 \
  282 420 288 630   255 217  77 20 0.90 \
  180 252 215 285   217  51  43 25 0.80 \
  45 420 85 480      31  29  27 12 0.80 \
  992 560 1230 582  255  97  77 40 0.15
echo "screenshot ok: $dir/shop_buy.png"

# Placed objects south of the farm's centre, each set down by the slot, the ray and the drop
# button: the hay bale, the metal barrel, the box and the radio on the grass, and the first of
# three wooden barrels held over the ground ahead in the build colour (cyan, not its own brown,
# which its slot icon shows in the pressed, gold-framed first slot), the drop button low left.
scripted objects
"$check" "$dir/objects.png" \
  625 310 655 350    37  85 112 25 0.70 \
  700 325 714 355    35  48  63 20 0.70 \
  380 345 440 370    78  77  49 20 0.50 \
  845 340 875 360    66  59  45 15 0.60 \
  1020 400 1045 410  32  13  14 15 0.60 \
  25 426 28 442     230 197  69 25 0.80 \
  38 433 50 445     140  92  51 20 0.80 \
  306 505 334 555    57  87 105 15 0.70
echo "screenshot ok: $dir/objects.png"

# A fire barrel lit by the night: its glow over the rim, the flames inside it, the dark around.
scripted fire_barrels
"$check" "$dir/fire_barrels.png" \
  622 318 658 345   116  80  37 25 0.50 \
  636 305 644 318   196 118  38 50 0.30 \
  590 290 605 310    21  28  27 12 0.80
echo "screenshot ok: $dir/fire_barrels.png"

# A store that cannot be read: it is moved aside and the window says so, on the strip across the
# top of the farm.
printf 'not a database, not at all' >"$dir/prefs-damaged.sqlite3"
run "$bin" --prefs "$dir/prefs-damaged.sqlite3" --screenshot "$dir/damaged.png" \
  --script <(printf 'run 1\nclick LicenseAgreementWindow._playBtn\nrun 2\n') >/dev/null
"$check" "$dir/damaged.png" \
  150 175 1020 200  110  35  28 25 0.90 \
  170 130 1000 170  255 255 255 60 0.05
echo "screenshot ok: $dir/damaged.png"

# The house's side wall, which the sun just past noon strikes at a glancing angle: lit evenly, with
# none of the dark bands that a wall shadowing itself in the shadow map would draw across it.
scripted house-side
"$check" "$dir/house-side.png" \
  760 345 940 440   115 100  82 12 0.95
echo "screenshot ok: $dir/house-side.png"

# The first lesson after the battle, looking at the tomato bed: its text on the dark panel low in
# the middle, over the weapons and just above the row of crops carried, the compass under the battle's banner saying the bed is ahead, and the pointer's
# yellow mark over the bed under the crosshair.
scripted tutorial
"$check" "$dir/tutorial.png" \
  345 542 375 626    37  48  26 15 0.90 \
  380 550 900 620   255 214  51 40 0.05 \
  525 194 560 230    41  49  53 15 0.90 \
  570 196 710 228   255 214  51 40 0.05 \
  625 335 655 365   255 214  51 40 0.30
echo "screenshot ok: $dir/tutorial.png"

# The shop lesson in the buy tab: the finger on the second card, the only one it lets be chosen
# (wooden), while the first stays locked (grey).
scripted tutorial_shop
"$check" "$dir/tutorial_shop.png" \
  390 285 440 335   255 214  51 30 0.80 \
  285 365 315 385    77  56  38 12 0.90 \
  45 365 75 385     110 103  96 12 0.90
echo "screenshot ok: $dir/tutorial_shop.png"

# The farm at four hours from one place by the chicken yard, in a new game and in a loaded one
# (which resumes at dawn and is then set to the hour): the sky over the trees on the left and the
# sunlit grass right of the player. Bright blue noon over bright grass, a pale dawn, a warm orange
# dusk over dimmer grass, a dark-blue night whose grass still shows green.
sky_shot() {
  local name="$1" hour="$2" loaded="$3"
  {
    printf 'run 1\nclick LicenseAgreementWindow._playBtn\nrun 1\n'
    if [ "$loaded" = loaded ]; then
      printf 'prefs set %s int %s\n' educationFinish 1 progress 1 numberOfDay 3 numberOfNight 2
      # Day 3 offers the forest on loading; the player keeps farming.
      printf 'relaunch\nrun 1\nclick TrySurvivalModeWindow._continueButton\nrun 1\n'
    fi
    printf 'teleport 35 0 -14 0\nface 45 1.6 -5\ncommand DayNightManager.SetTime %s\nframes 2\n' "$hour"
  } >"$dir/$name.sim"
  scripted "$name" 0 "$name" "$dir/$name.sim"
}
for loaded in new loaded; do
  sky_shot "sky-0700-$loaded" 7 "$loaded"
  "$check" "$dir/sky-0700-$loaded.png" \
    100 200 350 260   167 181 204 20 0.90 \
    700 600 900 700    51  74  41 20 0.80
  sky_shot "sky-1200-$loaded" 12 "$loaded"
  "$check" "$dir/sky-1200-$loaded.png" \
    100 200 350 260   140 189 235 20 0.90 \
    700 600 900 700   117 178  82 25 0.80
  sky_shot "sky-1930-$loaded" 19.5 "$loaded"
  "$check" "$dir/sky-1930-$loaded.png" \
    100 200 350 260   222 141  91 20 0.90 \
    700 600 900 700    52  59  26 20 0.80
  sky_shot "sky-2300-$loaded" 23 "$loaded"
  "$check" "$dir/sky-2300-$loaded.png" \
    100 200 350 260     5   8  23 12 0.90 \
    700 600 900 700    23  41  30 12 0.80
  echo "screenshots ok: the sky at 07:00, 12:00, 19:30 and 23:00 ($loaded game)"
done

# The tool shed tried without its key, in the dim light of a loaded game's dawn: the planks nailed
# across the door with the padlock where they cross, the message on its dark strip, and the door
# button offered while in the zone.
scripted locked_door
"$check" "$dir/locked_door.png" \
  385 298 470 312    45  45  45 15 0.80 \
  490 314 790 336   255 214  51 40 0.10 \
  700 400 740 420   100  28  24 25 0.50 \
  755 425 785 455   140 115  35 25 0.60 \
  1080 180 1240 190 108  68  38 20 0.90
echo "screenshot ok: $dir/locked_door.png"

# The boards' scene from a real board server with twelve rivals, the player fourth: gold, silver
# and bronze medals on the first three rows, the player's row and rank in gold. Remote answers come
# in their own time, so this picture is not compared with a simulator run.
"$board" --store memory >"$dir/board.out" &
board_pid=$!
trap 'kill $board_pid 2>/dev/null || true' EXIT
for _ in $(seq 100); do grep -q listening "$dir/board.out" && break; sleep 0.05; done
board_url=$(sed -n 's/listening on //p' "$dir/board.out")
printf 'Hollis 310\nMarigold 255\nJuniper_Reyes 180\nOakley 120\nTamsin 96\nBramble 75\nWren 60\nFenwick 41\nCorvina 33\nAshby 20\nLark 12\nPell 5\n' |
  "$here/seed_board.sh" "$board_url"
HARROWFIELD_BOARD="$board_url" run "$bin" --seed 1 --prefs "$dir/prefs-leaderboards.sqlite3" --screenshot "$dir/leaderboards.png" \
  --script "$here/leaderboards.sim" --after 0.5 >"$dir/leaderboards.jsonl"
kill $board_pid
if grep '"type":"error"' "$dir/leaderboards.jsonl"; then
  echo "leaderboards.sim: a command could not be carried out"
  exit 1
fi
"$check" "$dir/leaderboards.png" \
  238 212 258 232   255 204  38 30 0.90 \
  238 256 258 276   199 204 214 30 0.90 \
  238 300 258 320   204 128  64 30 0.90 \
  350 346 432 364   255 214  77 40 0.20 \
  350 390 432 408   255 255 255 40 0.20 \
  1086 248 1136 276 255 214  77 40 0.20 \
  322 160 518 164   255 214  77 20 0.90
echo "screenshot ok: $dir/leaderboards.png"

# A candidate's card over the farm: the farmer's face, the card's dark wood, the green hire button
# and the blue hire-for-an-ad button beside it.
scripted teammate_card
"$check" "$dir/teammate_card.png" \
  370 170 510 310   219 158 128 12 0.90 \
  330 540 950 600    35  30  25 10 0.90 \
  380 460 430 520    64 115  64 12 0.90 \
  870 460 900 520    77  92 140 12 0.90
echo "screenshot ok: $dir/teammate_card.png"

# Two hired hands standing by the player by day: the farmer's red shirt on the right, the
# bodyguard's dark clothes on the left, their two faces on the roster strip under the quest panel
# and the talk button offered for them.
scripted teammates_by_day
"$check" "$dir/teammates_by_day.png" \
  690 335 720 370    83  39  45 20 0.80 \
  450 345 490 390    37  39  35 15 0.80 \
  40 350 84 394     219 158 128 12 0.90 \
  124 350 168 394   158 117  92 12 0.90 \
  1080 291 1240 299  64 102 153 12 0.90
echo "screenshot ok: $dir/teammates_by_day.png"

# The quest panel with one task done: the carrots' row in white, the tomatoes' row green with its
# check mark and a line struck through its whole text.
scripted quest_panel
"$check" "$dir/quest_panel.png" \
  64 172 210 188    255 255 255 40 0.20 \
  36 216 52 232       0 255   0 40 0.80 \
  70 225 230 226      0 255   0 40 0.95
echo "screenshot ok: $dir/quest_panel.png"

# The forest run: a walker and a crawler with their health bars coming out between the trunks
# and under the canopies of the forest, the clock stopped at 07:01.
scripted forest_run
"$check" "$dir/forest_run.png" \
  500 313 545 317   220  30  30 60 0.50 \
  176 391 216 395   220  30  30 60 0.50 \
  512 362 535 392    59  59  60 12 0.70 \
  580 180 660 240    21  41  23 12 0.90 \
  668 320 700 520    35  28  23 12 0.90
echo "screenshot ok: $dir/forest_run.png"

# After the run, the rewards floating above the collection point in the forest's shade: three of
# the coins (gold) among the boxes of rounds, grass around them.
scripted forest_rewards
"$check" "$dir/forest_rewards.png" \
  426 332 446 352    74  66  31 14 0.70 \
  368 320 392 342    74  66  31 14 0.50 \
  494 322 518 346    74  66  31 14 0.50 \
  700 400 900 500    33  50  34 10 0.70
echo "screenshot ok: $dir/forest_rewards.png"
