# Plays the installed game in a real window under Xvfb, with real mouse and key events. Sourced by the window
# tests; every process started here is stopped when the test leaves, however it leaves.

source "$(dirname "${BASH_SOURCE[0]}")/display.sh"
work=$(mktemp -d)
game=
window=
on_leaving 'rm -rf "$work"'

fail() {
  echo "$*"
  [[ -s $work/stderr ]] && echo "the game wrote to stderr:" && cat "$work/stderr"
  exit 1
}

# install_game BUILD: installs it, with the saves of a player past the tutorial, the promotion and the rating
# prompt, so that nothing pops up over the menu.
install_game() {
  cmake --install "$1" --prefix "$work/prefix" >/dev/null
  fresh_saves
}

fresh_saves() {
  rm -rf "$work/saves"
  mkdir -p "$work/saves"
  printf '[tutorial]\ncan=0\n' >"$work/saves/tutorial"
  printf '[news]\nad=7\n' >"$work/saves/news"
  printf '[review]\nsetting=5\n' >"$work/saves/ach"
}

# saved FILE LINE: the saves on disk hold the line in FILE.
saved() { grep -qx -- "$2" "$work/saves/$1" 2>/dev/null; }

# Starts the game and waits for its window.
start_game() {
  (cd / && exec "$work/prefix/bin/hooplane" --saves "$work/saves" 2>>"$work/stderr") &
  game=$!
  window=$(timeout 30 xdotool search --sync --name '^Hoop Lane$' | head -1)
  [[ -n $window ]] || fail "no window"
}

# click X Y [SECONDS]: a left click at the point of the window, then a wait.
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep "${3:-1}"
}

press_escape() {
  xdotool windowfocus --sync "$window" key Escape
  sleep "${1:-1}"
}

# Clicks the title's start button, through the logo, which takes no touches, until the menu starts and saves the
# mode it is in; skips the menu's intro, and waits until the menu answers: its sound switch, turned and turned
# back, is saved each time.
enter_menu() {
  local tries=60
  until saved score 'mode=0'; do
    ((tries-- > 0)) || fail "the menu did not start"
    click 640 600
  done
  click 640 300 0
  menu_sound_switch
  menu_sound_switch
}

start_infinite_run() {
  click 808 641      # Play.
  click 400 360 6    # Infinite mode, past the loading screen.
}

# Leaves by the quit dialog, which must end the game with status 0.
quit_by_dialog() {
  press_escape 2
  click 640 655 0 # Quit.
  timeout 20 tail --pid="$game" -f /dev/null || fail "the game did not quit"
  local status=0
  wait "$game" || status=$?
  game=
  ((status == 0)) || fail "the game quit with status $status"
}

# The same, with nothing on stderr.
quit_game() {
  quit_by_dialog
  [[ ! -s $work/stderr ]] || fail "the game wrote to stderr"
}

saved_sound() { cat "$work/saves/sound" 2>/dev/null || true; }

# Opens the option panel, turns its sound switch and closes it again, until the switch is saved.
menu_sound_switch() {
  local before tries=10
  before=$(saved_sound)
  until [[ $(saved_sound) != "$before" ]]; do
    ((tries-- > 0)) || fail "the menu did not answer: its sound switch was not saved"
    click 1205 80 # The option button.
    click 740 390 0
    wait_for 5 eval '[[ $(saved_sound) != "$before" ]]' || true
    click 890 110 0
  done
  sleep 1 # The panel closes.
}
