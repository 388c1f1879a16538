#!/usr/bin/env bash
# The client on its own against the dev server: start-up loads the sample data, the login scene
# connects to the connect server, answers its hello with the server list request and draws its world.
set -euo pipefail

BUILD=$(cd "$1" && pwd)
RUN=$BUILD/run
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$RUN/Data/Local/Main.bmd" ] || fail "no sample data in $RUN (run: datakit build $RUN)"
[ -n "${DISPLAY:-}" ] || fail "no DISPLAY (run under xvfb-run)"

WORK=$(mktemp -d)
CLIENT=""
SERVER=""
cleanup() {
    [ -n "$CLIENT" ] && kill -KILL "$CLIENT" 2>/dev/null || true
    [ -n "$SERVER" ] && kill -KILL "$SERVER" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
export VASK_HEADLESS=1
SUPP=$(cd "$(dirname "$0")/.." && pwd)/lsan.supp
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$SUPP:print_suppressions=0}

mkdir -p "$WORK/run" "$WORK/config/vask"
cp -rL "$RUN/Data" "$WORK/run/"
ln -s "$BUILD/vask-client" "$WORK/run/vask-client"
export XDG_CONFIG_HOME=$WORK/config

# A loopback address and ports of our own, so that no other test's server is in the way.
HOST=127.0.0.$((100 + RANDOM % 100))
CPORT=$((42000 + RANDOM % 2000))
GPORT=$((55901 + RANDOM % 50))
DEVLOG=$WORK/devserver.log
"$BUILD/devserver" --data "$WORK/run" --log "$DEVLOG" --host "$HOST" --connect-port "$CPORT" --game-port "$GPORT" \
    >"$WORK/devserver.out" 2>&1 &
SERVER=$!
for _ in $(seq 1 50); do
    grep -q '^# listening' "$DEVLOG" 2>/dev/null && break
    kill -0 "$SERVER" 2>/dev/null || { cat "$WORK/devserver.out" >&2; fail "dev server did not start"; }
    sleep 0.1
done
grep -q '^# listening' "$DEVLOG" || fail "dev server not listening within 5 s"

cd "$WORK/run"
./vask-client "/u$HOST" "/p$CPORT" >"$WORK/stdout.txt" 2>"$WORK/stderr.txt" &
CLIENT=$!

# The connect server's hello is answered with the plain server list request C1 F4 06.
for _ in $(seq 1 300); do
    grep -q '^cs C1 F4 06 \[\]$' "$DEVLOG" && break
    kill -0 "$CLIENT" 2>/dev/null || { cat "$WORK/stderr.txt" >&2; fail "client ended before asking for the server list"; }
    sleep 0.2
done
grep -q '^cs C1 F4 06 \[\]$' "$DEVLOG" || fail "no server list request within 60 s"
grep -q '^# cs: connection from' "$DEVLOG" || fail "no connection to the connect server"
# The list's answer is logged by the client.
for _ in $(seq 1 50); do
    tr -d '\r' <VaskError.log | grep -q '^Success Receive Server List\.$' && break
    sleep 0.1
done

# The login scene draws its world: the picture is not all black.
sleep 1
WID=$(xdotool search --onlyvisible --name 'orvex' 2>/dev/null | head -1 || true)
[ -n "$WID" ] || fail "no client window"
import -window "$WID" "$WORK/shot.png"
MEAN=$(convert "$WORK/shot.png" -colorspace Gray -format '%[fx:mean]' info:)
echo "login scene picture: mean brightness $MEAN"
awk -v m="$MEAN" 'BEGIN { exit !(m > 0.05) }' || fail "the login scene drew nothing (mean brightness $MEAN)"

# Close in order: the client maps SIGTERM to a close request.
kill -TERM "$CLIENT"
for _ in $(seq 1 100); do kill -0 "$CLIENT" 2>/dev/null || break; sleep 0.2; done
kill -0 "$CLIENT" 2>/dev/null && fail "client did not close within 20 s"
RC=0
wait "$CLIENT" || RC=$?
CLIENT=""
[ "$RC" -eq 0 ] || { cat "$WORK/stderr.txt" >&2; fail "exit code $RC after a normal close"; }
kill -TERM "$SERVER"
wait "$SERVER" || true
SERVER=""

mapfile -t L < <(tr -d '\r' <"$WORK/run/VaskError.log")
# The lines in the order the client writes them, others between them allowed.
EXPECTED=("###### Log Begin ######" "> Start window success." "> OpenGL init success." "> Loading ok."
          "[Connect to Server] ip address = $HOST, port = $CPORT" "> Login Scene init success."
          "Success Receive Server List.")
i=0
for line in "${L[@]}"; do
    [ "$i" -lt "${#EXPECTED[@]}" ] && [ "$line" = "${EXPECTED[$i]}" ] && i=$((i + 1))
done
[ "$i" -eq "${#EXPECTED[@]}" ] || fail "log line missing or out of order: '${EXPECTED[$i]}'"
# Every table of the basic data loaded: no loader reported its file.
printf '%s\n' "${L[@]}" | grep -E 'File not exist|File corrupted|file not found|LoadBittmap Failed|Failed to connect' &&
    fail "a start-up load or the connect failed"
echo "client_connect: ok"
