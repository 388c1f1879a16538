# Shared part of the end-to-end scripts: folders, a fresh run copy and settings store, waits, clean-up.
# Sourced by each script with the build folder: source "$(dirname "$0")/lib/common.bash" "$1"

BUILD=$(cd "$1" && pwd)
RUN=$BUILD/run
fail() { echo "FAIL: $*" >&2; exit 1; }
# Without a display there is nothing to drive: ctest reports the test as skipped, not passed.
if [ -z "${DISPLAY:-}" ]; then echo "SKIP: no DISPLAY (run under xvfb-run)"; exit 0; fi
export VASK_HEADLESS=1
SUPP=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/lsan.supp
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$SUPP:print_suppressions=0}

# A scratch folder for one script; the client and server it started are killed on exit.
begin_work() {
    [ -f "$RUN/Data/Local/Main.bmd" ] || fail "no sample data in $RUN (run: datakit build $RUN)"
    WORK=$(mktemp -d)
    CLIENT=""
    SERVER=""
    trap end_work EXIT
}
end_work() {
    [ -n "$CLIENT" ] && kill -KILL "$CLIENT" 2>/dev/null || true
    [ -n "$SERVER" ] && kill -KILL "$SERVER" 2>/dev/null || true
    rm -rf "$WORK"
}

# A fresh copy of the run folder and a fresh settings store for one start.
fresh_run() {
    rm -rf "$WORK/run" "$WORK/config"
    mkdir -p "$WORK/run" "$WORK/config/vask"
    cp -rL "$RUN/Data" "$WORK/run/"
    ln -s "$BUILD/vask-client" "$WORK/run/vask-client"
    export XDG_CONFIG_HOME=$WORK/config
}

# A dev server of this test's own on a loopback address and free-looking ports (HOST, CPORT, GPORT,
# DEVLOG), started on the fresh run folder and waited for until it listens.
start_devserver() {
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
}

# The client's log in the working folder holds a line matching the grep pattern.
log_has() { [ -f VaskError.log ] && tr -d '\r' <VaskError.log | grep -q "$@"; }

# Sets WID to the client's visible window, empty when there is none.
find_window() { WID=$(xdotool search --onlyvisible --name 'orvex' 2>/dev/null | head -1 || true); }

# Waits up to 20 s for the window of $CLIENT.
wait_for_window() {
    WID=""
    for _ in $(seq 1 100); do
        find_window
        [ -n "$WID" ] && return
        kill -0 "$CLIENT" 2>/dev/null || { cat "$WORK/stderr.txt" >&2; fail "client ended before its window appeared"; }
        sleep 0.2
    done
    fail "no window within 20 s"
}

# Closes $CLIENT in order (it maps SIGTERM to a close request) and expects exit code 0.
close_client() {
    kill -TERM "$CLIENT"
    for _ in $(seq 1 100); do kill -0 "$CLIENT" 2>/dev/null || break; sleep 0.2; done
    kill -0 "$CLIENT" 2>/dev/null && fail "client did not close within 20 s"
    local rc=0
    wait "$CLIENT" || rc=$?
    CLIENT=""
    [ "$rc" -eq 0 ] || { cat "$WORK/stderr.txt" >&2; fail "exit code $rc after a normal close"; }
}
