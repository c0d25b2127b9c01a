#!/usr/bin/env bash
# package_test.sh BUILD_DIR SOURCE_DIR: packs the build as a .deb, unpacks it into a fresh folder
# and plays the installed game from there: it must find its own content, keep saves in the
# user's data folder, and leave the installed tree as it was.
set -uo pipefail
build="$1"; src="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
fail() { echo "package: $*"; exit 1; }
command -v dpkg-deb >/dev/null || { echo "package: skipped, dpkg-deb is not installed"; exit 0; }

xvfb-run -a -s '-screen 0 1280x720x24' "$build/app/harrowfield" --seed 1 --prefs "$work/icon.sqlite3" \
  --screenshot "$work/icon-shot.png" --script "$src/packaging/icon.sim" >/dev/null || fail "the icon's picture was not taken"
"$build/packaging/make_icon" "$work/icon-shot.png" "$build/packaging/harrowfield.png" 256 || fail "no icon"
(cd "$build" && cpack -G DEB -B "$work/deb" >"$work/cpack.log" 2>&1) || { tail -20 "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/deb/harrowfield_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no .deb was made"

root="$work/root"
dpkg-deb -x "$deb" "$root" || fail "the package does not unpack"
for f in usr/games/harrowfield usr/games/harrowfield-board usr/share/harrowfield/content/clock.json \
         usr/share/applications/harrowfield.desktop usr/share/icons/hicolor/256x256/apps/harrowfield.png \
         usr/lib/systemd/system/harrowfield-board.service; do
  [ -e "$root/$f" ] || fail "$f is not in the package"
done
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2 libsqlite3 libbullet; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

# The installed program reads the content installed beside it: a day changed there shows in its dump.
sed -i 's/"startTime": *[0-9.]*/"startTime": 9/' "$root/usr/share/harrowfield/content/clock.json"
find "$root" | sort >"$work/before"
printf 'prefs set PrivacyPolicyAccept int 1\nrun 1\ndump state\n' | HOME="$work/home" XDG_DATA_HOME="$work/data" "$root/usr/games/harrowfield" sim - >"$work/sim.out" 2>"$work/sim.err" ||
  { tail -5 "$work/sim.err"; fail "the installed game did not run"; }
grep -q '"currentHour":9\.' "$work/sim.out" || fail "the installed game did not read its installed content"

# The game in its window, as the menu entry starts it, keeps its store in the user's data folder,
# not next to the program.
HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" XDG_CACHE_HOME="$work/cache" \
  xvfb-run -a -s '-screen 0 1280x720x24' "$root/usr/games/harrowfield" --screenshot "$work/play.png" --after 2 \
  >/dev/null 2>"$work/play.err" || { tail -5 "$work/play.err"; fail "the installed game's window run failed"; }
ls "$work"/data/harrowfield/prefs.sqlite3 >/dev/null 2>&1 || fail "no save in the user's data folder"
find "$root" | sort | cmp -s - "$work/before" || fail "the run wrote into the installed tree"

if command -v lintian >/dev/null; then
  lintian --no-tag-display-limit "$deb" >"$work/lintian.txt" 2>&1
  if grep '^E:' "$work/lintian.txt"; then fail "lintian reports errors"; fi
else
  echo "package: lintian is not installed, its check skipped"
fi
echo "package ok: $(basename "$deb")"
