#!/usr/bin/env bash
# Installs the game, starts it in a real window under Xvfb as a returning player, and plays it with real mouse
# and key events: the start button, the back key, and the quit dialog's Quit. The game must leave with status 0
# and nothing on stderr, having entered the menu.
set -euo pipefail
build=$1
work=$(mktemp -d)
source "$(dirname "$0")/display.sh"
on_leaving 'rm -rf "$work"'

cmake --install "$build" --prefix "$work/prefix" >/dev/null
mkdir -p "$work/saves"
printf '[tutorial]\ncan=0\n' >"$work/saves/tutorial"
printf '[news]\nad=7\n' >"$work/saves/news"

export SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
start_display
cd /
"$work/prefix/bin/hooplane" --saves "$work/saves" 2>"$work/stderr" &
game=$!
window=$(timeout 30 xdotool search --sync --name '^Hoop Lane$' | head -1)
# The title's start button, clicked through the maker's logo, which takes no touches, until the menu starts and
# saves the mode it is in.
tries=60
until grep -qx 'mode=0' "$work/saves/score" 2>/dev/null; do
  ((tries-- > 0)) || { echo "the menu was never entered" && cat "$work/stderr"; exit 1; }
  xdotool mousemove --window "$window" 640 600 click 1
  sleep 1
done
sleep 2  # The menu slides in.
xdotool windowfocus --sync "$window" key Escape
sleep 2
xdotool mousemove --window "$window" 640 655 click 1
status=0
timeout 20 tail --pid="$game" -f /dev/null || status=$?
wait "$game" || status=$?
if ((status != 0)); then
  echo "the game left with status $status:" && cat "$work/stderr"
  exit 1
fi
if [[ -s $work/stderr ]]; then
  echo "the game wrote to stderr:" && cat "$work/stderr"
  exit 1
fi
grep -q '^mode=' "$work/saves/score" || { echo "the menu was never entered"; exit 1; }
echo "the installed game started, took the clicks and the back key, and quit with status 0"
