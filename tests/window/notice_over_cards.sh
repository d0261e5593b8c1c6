#!/usr/bin/env bash
# A folder where a save should be, in a real window: the game names its path in one line at launch, and its
# notice shows over the menu and over the leaderboards card, which the window lays over the game's picture.
set -euo pipefail
source "$(dirname "$0")/window_game.sh"
install_game "$1"
start_display
export SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0

# The stage presents, which no step of the menu writes, so that the menu's own saves still land.
blocked=$work/saves/Present
mkdir "$blocked"

# shows NAME: whether the screen shows it now. The notice is its cream plate; the leaderboards card its yellow
# and pink rows. Reads the screen through the X library itself, which every X client has.
shows() {
  python3 - "$1" <<'EOF'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                        ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x.XGetImage.restype = ctypes.c_void_p
x.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x.XGetPixel.restype = ctypes.c_ulong
display = x.XOpenDisplay(None)
screen = x.XGetImage(display, x.XDefaultRootWindow(display), 0, 0, 1280, 720, 0xFFFFFFFF, 2)

def near(at, colour):
    pixel = x.XGetPixel(screen, *at)
    return all(abs((pixel >> shift & 0xFF) - part) <= 12 for shift, part in zip((16, 8, 0), colour))

if sys.argv[1] in ("notice", "notice_over_card"):
    top = 158 if sys.argv[1] == "notice" else 44  # Over the menu, or above the leaderboards' board.
    left = 520 if sys.argv[1] == "notice" else 470
    plate = [(px, py) for px in range(left, left + 360, 4) for py in range(top, top + 38, 2)]
    shown = sum(near(at, (255, 246, 227)) for at in plate) > len(plate) / 2
else:
    shown = near((700, 300), (255, 233, 176)) and near((700, 450), (255, 214, 224))
sys.exit(0 if shown else 1)
EOF
}

start_game
line="hooplane: cannot save $blocked: a folder is in its place"
wait_for 30 grep -qx -- "$line" "$work/stderr" || fail "the game did not name the folder in the way at launch"
enter_menu
shows notice || fail "the notice does not show over the menu"
click 55 360 0 # The leaderboards button.
wait_for 30 shows leaderboards || fail "the leaderboards card did not open"
shows notice_over_card || fail "the notice does not show over the leaderboards card"
click 1000 135 0 # Its close button.
wait_for 30 eval '! shows leaderboards' || fail "the leaderboards card did not close"

quit_by_dialog
[[ $(<"$work/stderr") == "$line" ]] || fail "the game said more than the one line about the folder"
[[ -d $blocked ]] || fail "the folder in the way was touched"
echo "the folder in the way was named in one line, and the notice showed over the menu and the leaderboards"
