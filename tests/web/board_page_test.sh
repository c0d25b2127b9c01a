#!/usr/bin/env bash
# The boards' public page in a real browser: headless chromium loads it from a harrowfield-board
# filled with test players and the rendered page is checked: rows and medals, a tab switched by the
# page's script, the search, a hostile name shown as text, the page as sent (for scripting off), its headers,
# and a screenshot kept with the others.
set -euo pipefail
board="$1"
check="$2"
dir="$3"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
browser=$(command -v chromium || true)
if [ -z "$browser" ]; then
  echo "skipped: chromium is not installed (scripts/setup installs it)"
  exit 77
fi
mkdir -p "$dir"
profile=$(mktemp -d)
"$board" --store memory >"$dir/board-page.out" &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$profile"' EXIT
# A loaded machine may take a while to start it.
for _ in $(seq 600); do grep -q listening "$dir/board-page.out" && break; sleep 0.05; done
url=$(sed -n 's/listening on //p' "$dir/board-page.out")
[ -n "$url" ] || { echo "FAIL: harrowfield-board did not start listening within 30 s"; exit 1; }
printf 'Hollis 310\nMarigold 255\n<script>x()</script> 180\nOakley 120\nQuote"Man 60\n' | "$here/../screenshot/seed_board.sh" "$url"

flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking --disable-component-update
  --disable-sync "--user-data-dir=$profile")
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)
dom() { timeout 60 "$browser" "${flags[@]}" --virtual-time-budget=3000 "$@" --dump-dom 2>/dev/null; }
fail() { echo "FAIL: $*"; exit 1; }

page=$(dom "$url/")
[ "$(grep -c '<tr class="row' <<<"$page")" -eq 5 ] || fail "the all-time board does not show its five rows"
grep -q '<tr class="row gold"><td class="pos">1</td><td class="name">Hollis</td>' <<<"$page" || fail "no gold medal on Hollis's row"
grep -q '<tr class="row bronze"><td class="pos">3</td><td class="name">&lt;script&gt;x()&lt;/script&gt;</td>' <<<"$page" ||
  fail "the hostile name is not shown as text"
grep -q '<script>x' <<<"$page" && fail "the hostile name became markup"
grep -q 'Quote"Man' <<<"$page" || fail "a quote in a name is not shown as written"

week=$(dom "$url/#Week_LeaderBoard")
grep -q '<table id="rows" data-board="Week_LeaderBoard">' <<<"$week" || fail "the script did not switch to the weekly board"
grep -q '<a class="tab current" data-board="Week_LeaderBoard"' <<<"$week" || fail "the weekly tab is not marked"
grep -q '<td class="name">&lt;script&gt;x()&lt;/script&gt;</td>' <<<"$week" || fail "the script wrote a name as markup"

found=$(dom "$url/boards/Global_Leaderboard?q=oak")
grep -q '<tr class="row found"><td class="pos">4</td><td class="name">Oakley</td>' <<<"$found" || fail "the search did not find Oakley"

# Without scripting a browser shows the page as the server sends it.
noscript=$(curl -sf "$url/boards/Day_LeaderBoard")
[ "$(grep -c '<tr class="row' <<<"$noscript")" -eq 5 ] || fail "the daily board is not in the page as sent"
grep -q '<a class="older" href="/boards/Day_LeaderBoard?version=d[0-9-]*">' <<<"$noscript" || fail "no link to the day before"

headers=$(curl -sI "$url/")
grep -qi "^Content-Security-Policy: default-src 'none'; script-src 'self'; style-src 'self'" <<<"$headers" || fail "no content security policy"
grep -qi '^Cache-Control: public, max-age=' <<<"$headers" || fail "no caching header"

timeout 60 "$browser" "${flags[@]}" --window-size=1000,700 "--screenshot=$dir/board-page.png" "$url/" 2>/dev/null
"$check" "$dir/board-page.png" \
  151 266 163 278   255 204  38 30 0.80 \
  151 332 163 344   204 128  64 30 0.80 \
  0 600 1000 700     31  36  51 10 0.90
echo "board page ok: $dir/board-page.png"
