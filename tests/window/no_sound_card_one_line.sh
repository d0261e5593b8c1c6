#!/usr/bin/env bash
# Without a sound card the game plays silently and says so in one line of its own: the lines that ALSA prints
# about the missing card stay off stderr.
set -euo pipefail
source "$(dirname "$0")/window_game.sh"
install_game "$1"
start_display
# An ALSA configuration that names no card, so that the game meets none, whatever this machine has.
: >"$work/no_cards.conf"
export SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=$work/no_cards.conf ASAN_OPTIONS=detect_leaks=0

start_game
enter_menu
quit_by_dialog
[[ $(wc -l <"$work/stderr") == 1 ]] && grep -q '^hooplane: no sound: ' "$work/stderr" ||
  fail "the game did not say in one line of its own that it has no sound"
echo "without a sound card the game said so in one line of its own: $(cat "$work/stderr")"
