#!/usr/bin/env bash
# A start that cannot go on (a bad option, no display or one that never answers, a damaged install) says why in one line on stderr and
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
  timeout -k 5 20 "$@" >"$work/stdout" 2>"$work/stderr" || status=$?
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
share=$prefix/share/hooplane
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
# An X server that takes the connection and never answers: the game gives up within seconds.
mkdir -p /tmp/.X11-unix
silent=$((5000 + RANDOM % 3000))
while [[ -e /tmp/.X11-unix/X$silent ]]; do silent=$((silent + 1)); done
deaf_socket=/tmp/.X11-unix/X$silent
on_leaving 'rm -rf "$work" "$deaf_socket"'
python3 -c 'import socket, sys, time
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen()
held = [server.accept() for _ in range(4)]' "$deaf_socket" &
patience=100
while [[ ! -S $deaf_socket ]] && ((patience-- > 0)); do sleep 0.1; done
expect_failure "an X server that never answers" "X server at :$silent does not answer" \
  env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:$silent "$game" --saves "$work/saves"
expect_success "--help" "$game" --help
expect_success "--version" "$game" --version

# expect_broken_install WHY WORDS FILE DAMAGE...: with FILE of a fresh install damaged by the command DAMAGE, the
# game stops with one line that says WORDS and names the file. It starts without a display, so that only a check
# made before the window opens can say so.
expect_broken_install() {
  local why=$1 words=$2 file=$3
  shift 3
  cmake --install "$build" --prefix "$prefix" >/dev/null
  "$@" "$share/$file"
  expect_failure "$why" "$words: .*$file\$" "${without_display[@]}" "$game" --saves "$work/saves"
}

truncated() { truncate --size=-1 "$1"; }
expect_broken_install "a missing font" 'missing asset' fonts/Dosis-ExtraBold.otf rm
expect_broken_install "a truncated page that only the results show" 'damaged asset' art/results/results/1.png truncated
expect_broken_install "a truncated sound" 'damaged asset' sounds/wv_door.ogg truncated
expect_broken_install "a missing atlas" 'missing asset' art/logo/tarvel/atlas.json rm
expect_broken_install "a missing list of files" 'missing asset' manifest rm
expect_broken_install "a cut list of files" 'damaged asset' manifest sed -i '$d'

# An atlas of the built size with a page of absurd size passes the sizes. The logo's art is read before the window
# opens, so that a damaged logo atlas stops a start without a display; any other, the window's first look at the
# art finds.
absurd_page() { sed -i 's/"pages":\[\[[0-9]\{4\}/"pages":[[9e99/' "$1"; }
expect_broken_install "a page of absurd size in the logo's atlas" 'damaged asset' art/logo/tarvel/atlas.json absurd_page
cmake --install "$build" --prefix "$prefix" >/dev/null
absurd_page "$share/art/results/results/atlas.json"
start_display
expect_failure "a page of absurd size" 'damaged asset: .*art/results/results/atlas.json$' "$game" --saves "$work/saves"

# A file of its built size whose bytes were damaged: the check of the contents while the logo shows finds it, and
# the game stops before the title answers a touch.
flipped() { python3 -c 'import sys
bytes = bytearray(open(sys.argv[1], "rb").read())
bytes[len(bytes) // 2] ^= 0xff
open(sys.argv[1], "wb").write(bytes)' "$1"; }
for file in art/results/results/1.png sounds/wv_door.ogg music/sd_opening.ogg fonts/Dosis-ExtraBold.otf; do
  cmake --install "$build" --prefix "$prefix" >/dev/null
  flipped "$share/$file"
  expect_failure "a damaged $file of its built size" "damaged asset: .*$file\$" "$game" --saves "$work/saves"
done

((failures == 0)) && echo "every failed start said why in one line and left with a non-zero status"
exit $((failures > 0))
