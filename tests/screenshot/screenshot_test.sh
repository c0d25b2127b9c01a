#!/usr/bin/env bash
# Renders the privacy window and the farm HUD in a real window under Xvfb and checks the pictures.
set -euo pipefail
bin="$1"
check="$2"
dir="$3"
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

# Accept through the simulator on the same store, then the farm with its clock.
printf 'run 1\nclick LicenseAgreementWindow._playBtn\nrun 1\n' | "$bin" sim --prefs "$dir/prefs.sqlite3" - >/dev/null
run "$bin" --prefs "$dir/prefs.sqlite3" --screenshot "$dir/farm.png" --after 3
"$check" "$dir/farm.png" \
  0 100 1280 180    140 188 235 45 0.50 \
  0 650 1280 720     92 140  61 50 0.50 \
  500 20 620 76     255 255 255 40 0.05
echo "screenshots ok: $dir/privacy.png $dir/farm.png"

# The farm by day from behind the player: the figure below the crosshair, the on-screen controls.
printf 'run 1\nclick LicenseAgreementWindow._playBtn\nrun 1\n' | "$bin" sim --prefs "$dir/prefs-player.sqlite3" - >/dev/null
run "$bin" --prefs "$dir/prefs-player.sqlite3" --screenshot "$dir/player.png" --after 3
"$check" "$dir/player.png" \
  560 420 620 480    62  95 172 40 0.80 \
  560 540 575 620    82  67  54 30 0.80 \
  637 357 643 363   255 255 255 20 0.90 \
  1157 405 1163 455 255 255 255 20 0.90 \
  1108 380 1120 480   0   0   0 20 0.90 \
  150 530 190 570   225 239 217 20 0.90
echo "screenshot ok: $dir/player.png"
