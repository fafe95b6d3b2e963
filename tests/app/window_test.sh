#!/bin/sh
# The game in a real X window (Xvfb), driven with xdotool as a player would: a 300 ms press of
# Escape pauses the run once and a second one resumes it, and the window's size and place are
# kept and the next start opens there.
# window_test.sh YOKUS
set -u
game=$1
work=$(mktemp -d)
disp=:$((100 + $$ % 400))
Xvfb $disp -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
trap 'kill $xpid 2>/dev/null; rm -rf "$work"' EXIT
for i in $(seq 100); do [ -e /tmp/.X11-unix/X${disp#:} ] && break; sleep 0.1; done
export DISPLAY=$disp SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# In a sanitizer build: the X and D-Bus client libraries under a real window keep allocations for
# the life of the process, which the leak check would list; the headless tests check the game's.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
fail() { echo "window test: $*" >&2; cat "$work/err.txt" >&2 2>/dev/null; exit 1; }

window() {  # the game's window, once it shows
    for i in $(seq 100); do
        w=$(xdotool search --name "Yok" 2>/dev/null | head -1)
        [ -n "$w" ] && { echo "$w"; return; }
        sleep 0.1
    done
}
press() {  # a key held for 300 ms
    xdotool keydown "$1"; sleep 0.3; xdotool keyup "$1"
}

# The script marks the moment the run is on screen; the keys come after it. The game waits a
# while after its last look so the window is resized and moved while it still stands, however
# slowly a busy machine runs this script's own steps.
printf 'wait 1\nscreenshot %s\nwait 2.5\nstate\nwait 4\nstate\nwait 3\nquit\n' "$work/ready.png" \
    > "$work/run.txt"
"$game" --data-dir "$work/data" --size 1000x600 --play 0:1 --script "$work/run.txt" \
    > "$work/out.txt" 2> "$work/err.txt" &
gpid=$!
win=$(window)
[ -n "$win" ] || fail "no window"
xdotool windowfocus --sync "$win" 2>/dev/null
for i in $(seq 300); do [ -e "$work/ready.png" ] && break; sleep 0.1; done
[ -e "$work/ready.png" ] || fail "the run never showed"
press Escape
sleep 3.5
press Escape
sleep 0.3
xdotool windowsize --sync "$win" 900 500
xdotool windowmove --sync "$win" 120 80
wait $gpid || fail "the game exited with $?"
states=$(grep "^state" "$work/out.txt" | sed 's/.*timescale=\([0-9.]*\).*/\1/' | tr '\n' ' ')
[ "$states" = "0 1 " ] || fail "time scale after each press: $states (want 0 1)"

printf 'wait 1\nquit\n' > "$work/again.txt"
"$game" --data-dir "$work/data" --play 0:1 --script "$work/again.txt" > /dev/null 2>&1 &
gpid=$!
win=$(window)
[ -n "$win" ] || fail "no window at the second start"
sleep 0.5
geometry=$(xdotool getwindowgeometry "$win")
wait $gpid
echo "$geometry" | grep -q "Geometry: 900x500" || fail "reopened as: $geometry"
echo "$geometry" | grep -q "Position: 120,80" || fail "reopened at: $geometry"
echo "window test: passed"
