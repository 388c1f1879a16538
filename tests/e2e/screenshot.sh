#!/usr/bin/env bash
# PrintScreen in the login scene: the client writes the frame as a JPEG of its window size into ScreenShots;
# then F12 hides the window in front to the tray, with its balloon in the log.
set -euo pipefail

BUILD=$(cd "$1" && pwd)
RUN=$BUILD/run
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$RUN/Data/Local/Main.bmd" ] || fail "no sample data in $RUN (run: datakit build $RUN)"
[ -n "${DISPLAY:-}" ] || fail "no DISPLAY (run under xvfb-run)"

WORK=$(mktemp -d)
CLIENT=""
cleanup() {
    [ -n "$CLIENT" ] && kill -KILL "$CLIENT" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
export VASK_HEADLESS=1
SUPP=$(cd "$(dirname "$0")/.." && pwd)/lsan.supp
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$SUPP:print_suppressions=0}

mkdir -p "$WORK/run/ScreenShots" "$WORK/config/vask"
cp -rL "$RUN/Data" "$WORK/run/"
ln -s "$BUILD/vask-client" "$WORK/run/vask-client"
export XDG_CONFIG_HOME=$WORK/config

# No server is needed for the picture: the connect fails and the login scene draws on.
cd "$WORK/run"
./vask-client "/u127.0.0.$((100 + RANDOM % 100))" "/p$((42000 + RANDOM % 2000))" \
    >"$WORK/stdout.txt" 2>"$WORK/stderr.txt" &
CLIENT=$!

for _ in $(seq 1 300); do
    [ -f VaskError.log ] && tr -d '\r' <VaskError.log | grep -q '^> Login Scene init success\.$' && break
    kill -0 "$CLIENT" 2>/dev/null || { cat "$WORK/stderr.txt" >&2; fail "client ended before the login scene"; }
    sleep 0.2
done
tr -d '\r' <VaskError.log | grep -q '^> Login Scene init success\.$' || fail "no login scene within 60 s"
sleep 2
WID=$(xdotool search --onlyvisible --name 'orvex' 2>/dev/null | head -1 || true)
[ -n "$WID" ] || fail "no client window"
SHOT=""
for attempt in 1 2 3; do
    xdotool windowfocus --sync "$WID"
    # Held across a few logic ticks, so the per-tick key poll sees it.
    xdotool keydown Print
    sleep 1
    xdotool keyup Print
    for _ in $(seq 1 20); do
        SHOT=$(ls ScreenShots/Screen\(*\).jpg 2>/dev/null | head -1 || true)
        [ -n "$SHOT" ] && break 2
        sleep 0.1
    done
    echo "screenshot: no picture after press $attempt"
done
[ -n "$SHOT" ] || fail "no screenshot written"
[[ "$(basename "$SHOT")" =~ ^Screen\([0-9]{2}_[0-9]{2}-[0-9]{2}_[0-9]{2}_[0-9]{2}\)\.jpg$ ]] ||
    fail "unexpected name $(basename "$SHOT")"
[ "$(ls ScreenShots | wc -l)" -eq 1 ] || fail "one press wrote more than one picture"
sleep 0.5  # the writer finished with the file
GEOMETRY=$(identify -format '%m %wx%h' "$SHOT")
WINDOW=$(xdotool getwindowgeometry "$WID" | sed -n 's/^ *Geometry: //p')
[ "$GEOMETRY" = "JPEG $WINDOW" ] || fail "picture is '$GEOMETRY', window is $WINDOW"
MEAN=$(convert "$SHOT" -colorspace Gray -format '%[fx:mean]' info:)
echo "screenshot: $(basename "$SHOT") $GEOMETRY, mean brightness $MEAN"
awk -v m="$MEAN" 'BEGIN { exit !(m > 0.05) }' || fail "the picture is black (mean brightness $MEAN)"

xdotool windowfocus --sync "$WID"
xdotool key F12
for _ in $(seq 1 50); do
    tr -d '\r' <VaskError.log | grep -qx '\[Tray\] Orvex: Game has been minimized\.' && break
    sleep 0.1
done
tr -d '\r' <VaskError.log | grep -qx '\[Tray\] Orvex: Game has been minimized\.' || fail "F12 gave no tray balloon"

kill -TERM "$CLIENT"
for _ in $(seq 1 100); do kill -0 "$CLIENT" 2>/dev/null || break; sleep 0.2; done
kill -0 "$CLIENT" 2>/dev/null && fail "client did not close within 20 s"
RC=0
wait "$CLIENT" || RC=$?
CLIENT=""
[ "$RC" -eq 0 ] || { cat "$WORK/stderr.txt" >&2; fail "exit code $RC after a normal close"; }
echo "screenshot: ok"
