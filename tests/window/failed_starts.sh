#!/usr/bin/env bash
# A start that cannot go on (a bad option, no display, a missing asset) says why in one line on stderr and
# leaves with a non-zero status; --help and --version answer on stdout and leave with status 0.
set -uo pipefail
build=$1
work=$(mktemp -d)
source "$(dirname "$0")/display.sh"
on_leaving 'rm -rf "$work"'
failures=0

# expect_failure WHY WORDS COMMAND...: within seconds, a non-zero status, nothing on stdout and one line on stderr,
# which says WORDS.
expect_failure() {
  local why=$1 words=$2 status=0
  shift 2
  timeout 20 "$@" >"$work/stdout" 2>"$work/stderr" || status=$?
  local lines
  lines=$(wc -l <"$work/stderr")
  if ((status == 0 || status == 124)) || [[ $lines != 1 || -s $work/stdout ]] || ! grep -q "$words" "$work/stderr"; then
    echo "$why: status $status, $lines line(s) on stderr:" && cat "$work/stderr" "$work/stdout"
    failures=$((failures + 1))
  fi
}

expect_success() {
  local why=$1
  shift
  if ! "$@" >"$work/stdout" 2>"$work/stderr" || [[ -s $work/stderr || ! -s $work/stdout ]]; then
    echo "$why failed:" && cat "$work/stderr"
    failures=$((failures + 1))
  fi
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
game=$prefix/bin/hooplane
export SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
# A login gives each session a runtime folder, without which the display libraries complain on stderr.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime

expect_failure "an unknown option" 'see --help' "$game" --bogus
expect_failure "an option without its value" 'see --help' "$game" --saves
expect_failure "a stray argument" 'see --help' "$game" stray
# As a shell without any display starts it, and with a display that cannot be opened.
without_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER)
expect_failure "no display" 'no display' "${without_display[@]}" "$game" --saves "$work/saves"
expect_failure "a display that is not there" 'no display' env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:4095 \
  "$game" --saves "$work/saves"
expect_success "--help" "$game" --help
expect_success "--version" "$game" --version

# expect_broken_art WHY WORDS: the game in a window stops with one line on stderr that says WORDS.
expect_broken_art() {
  local why=$1 words=$2 status=0
  timeout 60 "$game" --saves "$work/saves" 2>"$work/game_stderr" >/dev/null || status=$?
  if ((status == 0 || status == 124)) || [[ $(wc -l <"$work/game_stderr") != 1 ]] ||
    ! grep -q "$words" "$work/game_stderr"; then
    echo "$why: status $status:" && cat "$work/game_stderr"
    failures=$((failures + 1))
  fi
}

start_display
logo=$work/prefix/share/hooplane/art/logo/tarvel
sed -i 's/"pages":\[\[[0-9]*/"pages":[[1.5e300/' "$logo/atlas.json"
expect_broken_art "a page of absurd size" 'damaged asset'
rm "$logo/atlas.json"
expect_broken_art "a missing asset" 'missing asset'
cmake --install "$build" --prefix "$work/prefix" >/dev/null
rm "$work/prefix/share/hooplane/art/results/results/1.png"
expect_broken_art "a missing page that only the results show" 'missing asset'
cmake --install "$build" --prefix "$work/prefix" >/dev/null
rm "$work/prefix/share/hooplane/sounds/wv_door.ogg"
expect_broken_art "a missing sound" 'missing asset'

((failures == 0)) && echo "every failed start said why in one line and left with a non-zero status"
exit $((failures > 0))
