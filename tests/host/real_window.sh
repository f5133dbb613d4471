#!/usr/bin/env bash
# Drives the real program with a real mouse and keyboard from the logo to the map, in a window of another shape than
# its picture. Usage, on an X display: real_window.sh PROGRAM SHOT
set -euo pipefail
program=$1 shot=$2
data=$(mktemp -d)
log=$data/log
cd / # the program must find its assets from anywhere
SDL_AUDIODRIVER=dummy "$program" --verbose --data-dir "$data" >"$log" 2>"$data/failures" &
game=$!
trap 'kill $game 2>/dev/null || true; cat "$data/failures"; rm -rf "$data"' EXIT

await() {
  for _ in $(seq 1200); do
    grep -q "$1" "$log" && return
    kill -0 $game
    sleep 0.1
  done
  echo "The log never said \"$1\"" >&2
  exit 1
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.3; }

await vekko2.0_character
window=$(xdotool search --name "Zorbellas Pool Party")
# The picture is then 320 x 480 with a bar of 240 on each side, and Selena's middle lies at (365, 205).
xdotool windowsize --sync "$window" 800 480 windowfocus "$window" sleep 1
click 365 205
click 365 205
await "SelectedModel.*Selena"
await vekko2.0_map
mkdir -p "$(dirname "$shot")"
import -window "$window" "$shot"
xdotool key Escape
await "released"
xdotool key F11
await "Full screen on"
xdotool key F11
await "Full screen off"

# Out of sight, no thread of the game may so much as wake up.
wakeups() { cat /proc/$game/task/*/status | awk '/^voluntary_ctxt_switches/ { sum += $2 } END { print sum }'; }
is_asleep() {
  local before
  before=$(wakeups)
  sleep 0.5
  [[ $(wakeups) == "$before" ]]
}
xdotool windowunmap --sync "$window"
for _ in $(seq 30); do is_asleep && break; done
is_asleep
xdotool windowmap --sync "$window"
for _ in $(seq 30); do is_asleep || break; done
grep -q SDLAudio /proc/$game/task/*/comm

kill $game
wait $game
[[ -f $data/settings.json && ! -s $data/failures ]]
