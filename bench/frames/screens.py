#!/usr/bin/env python3
"""Takes the menu, the shop, night and fever in arena 20 with playtest: screens.py PLAYTEST FOLDER. Run it
with two builds and compare each pair with tools/same_pixels."""
import subprocess, sys, json, os
exe, out = sys.argv[1], sys.argv[2]
saves = out + '/saves'
os.makedirs(saves, exist_ok=True)
open(saves + '/tutorial', 'w').write('[tutorial]\ncan=0\n')
open(saves + '/news', 'w').write('[news]\nad=7\n')
p = subprocess.Popen([exe, '--saves', saves, '--seed', '1', '--now', '1800000000'], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
def c(line):
    p.stdin.write(line + '\n'); p.stdin.flush()
    r = p.stdout.readline().strip()
    if r.startswith('error'): print(line, '->', r, file=sys.stderr)
    return r
def step(n): c(f'step {n}')
def tap(x, y):
    c(f'down 0 {x} {y}'); step(3); c('up 0'); step(1)
def until(room, limit=3000):
    for _ in range(limit):
        if c('scene') == room: return
        step(1)
    raise SystemExit('never reached ' + room)
def first(kind):
    return json.loads(c(f'list {kind}'))[0]
until('room_starton'); step(70); tap(640, 600); until('room_main'); step(120)
c(f'shot {out}/menu.png')
b = first('shop_button')
tap(b['x'], b['y']); step(120)
c(f'shot {out}/shop.png')
tap(1212, 100); step(80)
c(f'shot {out}/menu_after_shop.png')
tap(800, 640); step(35); c('set play_ground 20'); tap(400, 400)
until('room_ground_play'); c('set play_ground 20'); step(200)
print('arena', c('get play_ground'), file=sys.stderr)
c(f'set hurt_gaze {c("get hurt_gaze_max")}')
c(f'shot {out}/play.png')
c('set night_mode 1'); c('set night_mode_level 1'); step(40)
c(f'set hurt_gaze {c("get hurt_gaze_max")}')
c(f'shot {out}/night.png')
c(f'set fever_gaze {c("get fever_gaze_max")}'); step(30)
c(f'shot {out}/fever_night.png')
c('set night_mode 0'); step(30)
c(f'shot {out}/fever.png')
