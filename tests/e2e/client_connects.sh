#!/usr/bin/env bash
# The client, started from its run folder as run.sh starts it, connects to the dev server's connect
# server on its own and asks for the server list after the hello.
set -euo pipefail

BUILD=$(cd "$1" && pwd)
RUN=$BUILD/run
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$RUN/Data/Local/Main.bmd" ] || fail "no sample data in $RUN (run: datakit build $RUN)"
[ -x "$BUILD/devserver" ] || fail "no devserver in $BUILD"
[ -n "${DISPLAY:-}" ] || fail "no DISPLAY (run under xvfb-run)"

WORK=$(mktemp -d)
SERVER=""
CLIENT=""
cleanup() {
    [ -n "$CLIENT" ] && kill -KILL "$CLIENT" 2>/dev/null || true
    [ -n "$SERVER" ] && kill -TERM "$SERVER" 2>/dev/null || true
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

# A loopback address and ports of this run's own, so runs side by side do not meet.
HOST=127.0.$((($$ >> 8) % 250 + 1)).$(($$ % 250 + 2))
LOG=$WORK/devserver.log
for attempt in 0 1 2 3 4; do
    CPORT=$((20000 + ($$ * 7 + attempt * 101) % 20000))
    GPORT=$((CPORT + 1))
    "$BUILD/devserver" --data "$WORK/run" --log "$LOG" --host "$HOST" --connect-port "$CPORT" --game-port "$GPORT" \
        2>"$WORK/devserver.err" &
    SERVER=$!
    for _ in $(seq 1 100); do
        grep -q '^# listening' "$LOG" 2>/dev/null && break
        kill -0 "$SERVER" 2>/dev/null || break
        sleep 0.05
    done
    grep -q '^# listening' "$LOG" 2>/dev/null && break
    wait "$SERVER" 2>/dev/null || true
    SERVER=""
done
[ -n "$SERVER" ] || { cat "$WORK/devserver.err" >&2; fail "the dev server did not start"; }

cd "$WORK/run"
./vask-client "/u$HOST" "/p$CPORT" >"$WORK/stdout.txt" 2>"$WORK/stderr.txt" &
CLIENT=$!
for _ in $(seq 1 150); do
    grep -q '^cs C1 F4 06 \[\]$' "$LOG" && break
    kill -0 "$CLIENT" 2>/dev/null || { cat "$WORK/stderr.txt" >&2; fail "client ended before it connected"; }
    sleep 0.2
done
grep -q '^cs C1 F4 06 \[\]$' "$LOG" || { cat "$LOG" >&2; fail "no server list request within 30 s"; }
grep -q "^# cs: connection from 127\." "$LOG" || fail "the connect server saw no connection"

kill -TERM "$CLIENT"
for _ in $(seq 1 100); do kill -0 "$CLIENT" 2>/dev/null || break; sleep 0.2; done
kill -0 "$CLIENT" 2>/dev/null && fail "client did not close within 20 s"
CLIENT=""
tr -d '\r' <"$WORK/run/VaskError.log" | grep -qx "\[Connect to Server\] ip address = $HOST, port = $CPORT" ||
    fail "the client's log has no connect line for $HOST:$CPORT"
grep -q "Failed to connect" "$WORK/run/VaskError.log" && fail "the client logged a failed connect"

kill -TERM "$SERVER"
RC=0
wait "$SERVER" || RC=$?
SERVER=""
[ "$RC" -eq 0 ] || fail "the dev server ended with $RC on SIGTERM"
echo "client_connects: ok"
