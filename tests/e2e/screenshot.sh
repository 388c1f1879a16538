#!/usr/bin/env bash
# PrintScreen in the login scene: the client writes the frame as a JPEG of its window size into ScreenShots;
# then F12 hides the window in front to the tray, with its balloon in the log.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
mkdir -p "$WORK/run/ScreenShots"

# No server is needed for the picture: the connect fails and the login scene draws on.
cd "$WORK/run"
./vask-client "/u127.0.0.$((100 + RANDOM % 100))" "/p$((42000 + RANDOM % 2000))" \
    >"$WORK/stdout.txt" 2>"$WORK/stderr.txt" &
CLIENT=$!

wait_until 'log_has "^> Login Scene init success\.\$" || ! kill -0 "$CLIENT" 2>/dev/null' 60 "no login scene"
log_has '^> Login Scene init success\.$' || { cat "$WORK/stderr.txt" >&2; fail "client ended before the login scene"; }
find_window
[ -n "$WID" ] || fail "no client window"
# What the window shows just before the press: the written frame is the same scene, no darker than
# this (the logo only brightens as it fades in, slowly on a loaded machine).
wait_brightness_settles 800x600+0+0
import -window "$WID" -define png:compression-level=1 "$WORK/window.png"
WINDOW_MEAN=$(convert "$WORK/window.png" -colorspace Gray -format '%[fx:mean]' info:)
SHOT=""
for attempt in 1 2 3; do
    xdotool windowfocus --sync "$WID"
    # Held across a few logic ticks, so the per-tick key poll sees it.
    xdotool keydown Print
    client_worked "$CLOCK_TICKS"
    xdotool keyup Print
    WAIT_STEP=0.1 wait_until 'SHOT=$(ls ScreenShots/Screen\(*\).jpg 2>/dev/null | head -1 || true); [ -n "$SHOT" ]' 2 && break
    echo "screenshot: no picture after press $attempt"
done
[ -n "$SHOT" ] || fail "no screenshot written"
[[ "$(basename "$SHOT")" =~ ^Screen\([0-9]{2}_[0-9]{2}-[0-9]{2}_[0-9]{2}_[0-9]{2}\)\.jpg$ ]] ||
    fail "unexpected name $(basename "$SHOT")"
[ "$(ls ScreenShots | wc -l)" -eq 1 ] || fail "one press wrote more than one picture"
client_worked $((CLOCK_TICKS / 2))  # the writer finished with the file
GEOMETRY=$(identify -format '%m %wx%h' "$SHOT")
WINDOW=$(xdotool getwindowgeometry "$WID" | sed -n 's/^ *Geometry: //p')
[ "$GEOMETRY" = "JPEG $WINDOW" ] || fail "picture is '$GEOMETRY', window is $WINDOW"
MEAN=$(convert "$SHOT" -colorspace Gray -format '%[fx:mean]' info:)
echo "screenshot: $(basename "$SHOT") $GEOMETRY, mean brightness $MEAN, the window's before the press $WINDOW_MEAN"
awk -v m="$MEAN" -v w="$WINDOW_MEAN" 'BEGIN { exit !(w > 0.02 && m > w * 0.8) }' ||
    fail "the picture is darker than the window (mean brightness $MEAN against $WINDOW_MEAN)"

xdotool windowfocus --sync "$WID"
xdotool key F12
WAIT_STEP=0.1 wait_until 'log_has -x "\[Tray\] Orvex: Game has been minimized\."' 5 || true
log_has -x '\[Tray\] Orvex: Game has been minimized\.' || fail "F12 gave no tray balloon"

close_client
echo "screenshot: ok"
