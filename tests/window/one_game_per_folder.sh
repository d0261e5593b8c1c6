#!/usr/bin/env bash
# Two copies of the game on one folder of saves, in real windows under Xvfb. The first buys in the shop by real
# clicks; the second, started meanwhile, must say in one line that the folder is taken and leave with a non-zero
# status without touching a file; the first buys again, quits, and has all its purchases on disk.
set -uo pipefail
build=$1
source "$(dirname "$0")/display.sh"
work=$(mktemp -d)
on_leaving 'rm -rf "$work"'

fail() {
  echo "$*"
  [[ -s $work/first_stderr ]] && echo "the first copy said:" && cat "$work/first_stderr"
  exit 1
}

start_display || fail "the X server did not start"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0

saves=$work/saves
mkdir -p "$saves"
printf '[tutorial]\ncan=0\n' >"$saves/tutorial"
printf '[news]\nad=7\n' >"$saves/news"
printf '[money]\nmoneys=100000\n' >"$saves/money"

"$build/hooplane" --saves "$saves" 2>"$work/first_stderr" &
first=$!
window=$(timeout 30 xdotool search --sync --name '^Hoop Lane$' | head -1)
[[ -n $window ]] || fail "the first copy opened no window"

click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep "$3"
}
# The title's start button, through the maker's logo, until the menu starts and saves the mode it is in.
tries=60
until grep -qx 'mode=0' "$saves/score" 2>/dev/null; do
  ((tries-- > 0)) || fail "the first copy's menu did not start"
  click 640 600 1
done
click 640 300 2    # skips the menu's slide-in
click 458 641 3    # the shop
click 955 290 1    # the third hairstyle
click 200 672 2    # BUY
click 540 460 0    # Yes

# in_wardrobe SECTION LINE: the wardrobe on disk has the line in the section.
in_wardrobe() {
  awk -v section="[$1]" -v line="$2" '/^\[/ { inside = $0 == section } inside && $0 == line { found = 1 }
                                      END { exit !found }' "$saves/image"
}
# owned SECTION ITEM: the item costs nothing more.
owned() { in_wardrobe "$1" "$2=0"; }
wait_for 30 owned buyhair 2 || fail "the first purchase is not on disk"

listing() { (cd "$saves" && find . -type f -printf '%p %s %T@\n' | sort && cat -- *); }
before=$(listing)
status=0
timeout 30 "$build/hooplane" --saves "$saves" >"$work/second_stdout" 2>"$work/second_stderr" || status=$?
((status != 0 && status != 124)) || fail "the second copy left with status $status"
[[ $(wc -l <"$work/second_stderr") == 1 && ! -s $work/second_stdout ]] ||
  fail "the second copy did not say why in one line:" "$(cat "$work/second_stderr")"
grep -q "already running on the saves in $saves" "$work/second_stderr" ||
  fail "the second copy did not say that the folder is taken:" "$(cat "$work/second_stderr")"
[[ $(listing) == "$before" ]] || fail "the second copy touched the saves"

click 405 372 2    # the head tab
click 955 540 1    # the seventh cap
click 200 672 2    # BUY
click 540 460 3    # Yes
click 1212 104 2   # close the shop
xdotool windowfocus --sync "$window" key Escape
sleep 2
click 640 655 0    # Quit
timeout 20 tail --pid="$first" -f /dev/null || fail "the first copy did not quit"
status=0
wait "$first" || status=$?
((status == 0)) || fail "the first copy left with status $status"
[[ ! -s $work/first_stderr ]] || fail "the first copy wrote to stderr"

# The cart holds what every selected card costs now: the cap and the hairstyle's first upgrade.
grep -q '^moneys=64500$' "$saves/money" || fail "the coins on disk are not those left after both purchases:" \
  "$(cat "$saves/money")"
owned buyhair 2 && owned buyhead 6 && in_wardrobe upgradehair 2=1 ||
  fail "the purchases are not all in the wardrobe on disk"
echo "the second copy refused the folder in one line and touched nothing; the first kept both its purchases"
