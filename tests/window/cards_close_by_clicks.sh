#!/usr/bin/env bash
# The service cards of the installed game in a real window, with real clicks and key presses: the leaderboards
# card from the menu and the interstitial after pause then home cover the menu and close by their close button
# (the first launch) and by Escape (the second). The menu answers after each: its sound switch is saved.
set -euo pipefail
source "$(dirname "$0")/window_game.sh"
install_game "$1"
start_display
export SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0

# The free gold button, which the menu answers by saving when it starts a video. A card's close button, which
# also covers the option button in the corner, is far from it.
free_gold_saved() { cat "$work/saves/unity_save_time" 2>/dev/null || true; }

# covered_then_closed CARD WAY: the card shows now, and the free gold must not answer through it; once the card
# is closed by WAY, the menu's sound switch must answer. The game takes the clicks in order, so once the switch
# has answered, a free gold that had answered would be saved too.
covered_then_closed() {
  local gold
  gold=$(free_gold_saved)
  click 1130 555
  if [[ $2 == close_button ]]; then
    if [[ $1 == leaderboards ]]; then click 1000 135; else click 1208 72; fi
  else
    press_escape
  fi
  menu_sound_switch
  [[ $(free_gold_saved) == "$gold" ]] || fail "the $1 did not cover the menu"
}

for way in close_button escape; do
  fresh_saves
  start_game
  enter_menu
  click 55 360 2  # The leaderboards button.
  covered_then_closed leaderboards "$way"
  start_infinite_run
  click 1205 75     # Pause.
  click 540 485 2   # Home, which asks for an interstitial over the menu.
  covered_then_closed interstitial "$way"
  quit_game
done
echo "the leaderboards and the interstitial closed by their close buttons and by Escape, and the menu answered"
