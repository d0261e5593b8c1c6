#!/usr/bin/env bash
# A run of the installed game in a real window is hidden and shown again: nothing is heard meanwhile, and the run
# waits behind its pause panel on return. Xvfb has no window manager to minimise a window, so it is unmapped, as
# a minimised one is. The sound goes to SDL's disk driver, whose file is read for silence; the pause panel is
# seen by its sound switch, whose change is saved.
set -euo pipefail
source "$(dirname "$0")/window_game.sh"
install_game "$1"
start_display
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound.raw ASAN_OPTIONS=detect_leaks=0

output_size() { stat -c %s "$work/sound.raw"; }

# heard FROM: how many bytes of the output since the offset are not silence.
heard() { tail -c +$(($1 + 1)) "$work/sound.raw" | tr -d '\000' | wc -c; }

start_game
enter_menu
start_infinite_run
playing=$(output_size)
sleep 2
(($(heard "$playing") > 0)) || fail "nothing was heard in the run, so its silence would prove nothing"

xdotool windowunmap --sync "$window"
sleep 1  # What the device had taken before is played out.
hidden=$(output_size)
sleep 3
shown=$(output_size)
((shown > hidden)) || fail "the sound device stopped instead of playing silence"
(($(heard "$hidden") == 0)) || fail "sound was heard while the game was hidden"

xdotool windowmap "$window"
sleep 2
(($(heard "$shown") > 0)) || fail "the sound did not come back with the window"
before=$(saved_sound)
click 740 310 2  # The pause panel's sound switch, in a run.
[[ $(saved_sound) != "$before" ]] || fail "the run did not wait behind its pause panel"
# The disk driver says where it writes; nothing else may be said.
if grep -v 'SDL disk i/o audio driver\|Writing to file' "$work/stderr"; then fail "the game wrote to stderr"; fi
rm "$work/stderr"
echo "the hidden run was silent, and waited behind its pause panel on return"
