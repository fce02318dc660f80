#!/usr/bin/env bash
# The real window under Xvfb driven by xdotool as a player would: a quick
# click (press and release at once) on Start opens the save slots every time
# in 20 tries, a quick tap of Space in play fires every time, and F11 toggles
# fullscreen.
set -euo pipefail
game_dir="$1"
work="$(mktemp -d)"
game_pid=""
xvfb_pid=""
trap 'kill "$game_pid" "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT

# Xvfb picks a free display and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"
export XDG_DATA_HOME="$work/data"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

"$game_dir/bubblehive" >"$work/game.log" 2>&1 &
game_pid=$!

fail() {
    echo "$*"
    cat "$work/game.log"
    exit 1
}

for _ in $(seq 100); do
    xwininfo -name Bubblehive >/dev/null 2>&1 && break
    sleep 0.1
done
xwininfo -name Bubblehive >/dev/null 2>&1 || fail "no window titled Bubblehive appeared"

# geometry: the window's left, top, width and height on the screen.
geometry() {
    xwininfo -name Bubblehive | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
read -r win_x win_y win_w win_h < <(geometry)
echo "window at ${win_x},${win_y}, ${win_w}x${win_h}"
# On a 1024x768 screen 1.5x does not fit: the window opens at the picture's size.
[[ "$win_w" -eq 800 && "$win_h" -eq 600 ]] || fail "expected an 800x600 window"

# Pictures of the whole screen as xwd writes them: a header, then 1024 x 768
# pixels of four bytes, row by row. Comparing two byte by byte is quick
# even on a busy machine.
grab() {  # NAME
    xwd -root -silent >"$work/$1.xwd"
}
# How many pixels of the window's area X Y W H (logical pixels: the window
# is 1x) differ between two pictures.
differ() {  # A B X Y W H
    local header=$(($(stat -c %s "$work/$1.xwd") - 1024 * 768 * 4))
    cmp -l "$work/$1.xwd" "$work/$2.xwd" | awk -v h="$header" -v x0=$((win_x + $3)) \
        -v y0=$((win_y + $4)) -v w="$5" -v ht="$6" '
        { p = int(($1 - 1 - h) / 4); if (p < 0) next
          r = int(p / 1024); c = p % 1024
          if (r >= y0 && r < y0 + ht && c >= x0 && c < x0 + w) n[p] = 1 }
        END { print length(n) }'
}
# Waits up to 15 s for the area to differ from a reference by more (more)
# or fewer (less) pixels than a threshold.
wait_for() {  # more|less REFERENCE THRESHOLD X Y W H
    local n=""
    for _ in $(seq 60); do
        grab now
        n="$(differ now "$2" "$4" "$5" "$6" "$7")"
        if [[ "$1" == more && "$n" -gt "$3" ]] || [[ "$1" == less && "$n" -lt "$3" ]]; then
            return 0
        fi
        sleep 0.1
    done
    echo "last difference: $n pixels"
    return 1
}
at() {  # X Y in logical pixels
    xdotool mousemove "$((win_x + $1))" "$((win_y + $2))"
}

# The logo gives way to the menu within a few seconds: wait until most of
# the picture has changed, then until it stands still with the pointer
# resting on Start.
at 400 289
grab logo
for _ in $(seq 100); do
    sleep 0.3
    grab menu
    [[ "$(differ menu logo 0 0 800 600)" -gt 100000 ]] && break
done
for _ in $(seq 40); do
    sleep 0.5
    grab again
    [[ "$(differ again menu 0 0 800 600)" -lt 50 ]] && break
    cp "$work/again.xwd" "$work/menu.xwd"
done

# Start (its middle at 400, 289) opens the save slots, whose Cancel (400,
# 479) goes back; every click is a press and release with nothing between.
opened=0
for try in $(seq 20); do
    at 400 289
    xdotool click 1
    if wait_for more menu 20000 0 0 800 600; then
        opened=$((opened + 1))
    else
        echo "try $try: the click on Start opened nothing"
        continue
    fi
    at 400 479
    xdotool click 1
    # The game reads the pointer once a frame: leave it on Cancel until the
    # release has been seen there.
    sleep 0.5
    at 400 289
    wait_for less menu 3000 0 0 800 600 || fail "try $try: Cancel did not go back to the menu"
done
echo "quick clicks on Start: $opened of 20 opened the save slots"
[[ "$opened" -eq 20 ]] || fail "a quick click was lost"

# Into a game: Start, New on slot 1, OK on the name.
at 400 289
xdotool click 1
sleep 1
at 471 176
xdotool click 1
sleep 1
at 315 366
xdotool click 1
# The ready banner plays for a few seconds.
sleep 5

# Space tapped in play fires. A shot shows as a block crossing the empty band
# between the hive and the launcher (x 40-480, y 300-440) or as the
# launcher's blocks changing colour (the current one at 260, 546 and the
# next at 160, 556). The mouse points the launcher at a different spot
# before each shot so the shots spread.
shot_seen() {  # REFERENCE
    local band current next
    for _ in $(seq 30); do
        grab now
        band="$(differ now "$1" 40 300 440 140)"
        current="$(differ now "$1" 244 530 32 32)"
        next="$(differ now "$1" 144 540 32 32)"
        if [[ "$band" -gt 300 || "$current" -gt 150 || "$next" -gt 150 ]]; then
            return 0
        fi
        sleep 0.05
    done
    return 1
}
fired=0
for try in $(seq 8); do
    at $((60 + (try % 5) * 100)) 60
    sleep 1  # the launcher has turned
    grab before
    xdotool key space
    if shot_seen before; then
        fired=$((fired + 1))
    else
        echo "try $try: Space fired nothing"
    fi
    sleep 1.5  # the block lands
done
echo "quick taps of Space: $fired of 8 fired"
[[ "$fired" -eq 8 ]] || fail "a quick tap of Space was lost"

# F11 makes the window fill the screen, and F11 again puts it back.
win_id="$(xdotool search --name '^Bubblehive$' | head -n 1)"
size_of_window() {
    xwininfo -id "$win_id" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x "," y " " w "x" h}'
}
wait_for_size() {  # EXPECTED
    local now=""
    for _ in $(seq 50); do
        now="$(size_of_window)"
        [[ "$now" == "$1" ]] && return 0
        sleep 0.2
    done
    echo "the window is at $now, not $1"
    return 1
}
at 400 300
xdotool key F11
wait_for_size "0,0 1024x768" || fail "F11 did not make the window fill the screen"
xdotool key F11
wait_for_size "${win_x},${win_y} 800x600" || fail "F11 again did not restore the window"
echo "F11: fullscreen at 1024x768 and back to 800x600"

kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=""
[[ "$status" -eq 0 ]] || fail "the game ended with status $status"
