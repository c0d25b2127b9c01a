#!/usr/bin/env bash
# Signs in rivals on the board at $1 and gives each a name and a score on the three boards: "NAME SCORE" lines on stdin.
set -euo pipefail
url="$1"
field() { sed -n "s/.*\"$1\":\"\([^\"]*\)\".*/\1/p"; }
while read -r name score; do
  session=$(curl -sf -X POST -H 'Content-Type: application/json' -d '{}' "$url/v1/players")
  id=$(echo "$session" | field playerId)
  token=$(echo "$session" | field token)
  curl -sf -X PUT -H "Authorization: Bearer $token" -d "{\"name\":\"${name//\"/\\\"}\"}" "$url/v1/players/$id/name" >/dev/null
  for board in Global_Leaderboard Week_LeaderBoard Day_LeaderBoard; do
    curl -sf -X POST -H "Authorization: Bearer $token" -d "{\"score\":$score}" "$url/v1/players/$id/scores/$board" >/dev/null
  done
done
