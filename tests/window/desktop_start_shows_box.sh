#!/usr/bin/env bash
# Started as its installed desktop entry starts it, a game that cannot go on shows why in a message box as well
# as on stderr, and waits until the box is closed. Started from a terminal, it says why on stderr and leaves at
# once, though a display is there that could show a box.
set -uo pipefail
build=$1
work=$(mktemp -d)
source "$(dirname "$0")/display.sh"
on_leaving 'rm -rf "$work"'

fail() {
  echo "$1" && cat "$work/stderr"
  exit 1
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
rm "$work/prefix/share/hooplane/fonts/Dosis-ExtraBold.otf"
export SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 PATH=$work/prefix/bin:$PATH
start_display

status=0
timeout 20 hooplane --saves "$work/saves" 2>"$work/stderr" || status=$?
((status == 1)) || fail "started from a terminal, the game left with status $status:"

entry=$(sed -n 's/^Exec=//p' "$work/prefix/share/applications/hooplane.desktop")
read -ra command <<<"$entry"
"${command[@]}" --saves "$work/saves" 2>"$work/stderr" &
game=$!
# The box's title is in UTF-8, which xdotool's search by name does not read. No window of the game's own opens.
box=
for ((tries = 0; tries < 300 && ! ${#box}; ++tries)); do
  sleep 0.1
  box=$(xwininfo -root -children | awk '/"Hoop Lane"/ { print $1; exit }')
done
[[ -n $box ]] || fail "started as the desktop entry says ($entry), the game showed no box:"
sleep 1
kill -0 "$game" 2>/dev/null || fail "the game left without waiting for its box to be closed:"
[[ $(wc -l <"$work/stderr") == 1 ]] && grep -q 'missing asset: .*Dosis-ExtraBold.otf$' "$work/stderr" ||
  fail "the game did not also say why in one line on stderr:"
xdotool windowfocus --sync "$box" key Return
timeout 20 tail --pid="$game" -f /dev/null || fail "the game did not leave once its box was closed:"
status=0
wait "$game" || status=$?
((status == 1)) || fail "the game left its box with status $status:"
echo "the desktop start showed why in a box and waited on it; the terminal start said why and left"
