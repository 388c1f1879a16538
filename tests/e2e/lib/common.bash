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

# The first sample account of the run copy with a delete code: ACCOUNT, PASSWORD, CODE.
read_sample_account() {
    read -r ACCOUNT PASSWORD CODE < <(awk -F'\t' '!/^#/ && NF >= 3 { print $1, $2, $3; exit }' "$WORK/run/Data/Server/accounts.txt")
    [ -n "$ACCOUNT" ] || fail "no sample account in accounts.txt"
}

# Driving the client's window $WID as a player; the pictures go to the script's folder $KEEP.
shot() { sleep 0.6; import -window "$WID" "$KEEP/$1.png"; }
at() { xdotool mousemove --window "$WID" "$1" "$2"; sleep 0.25; xdotool click 1; sleep 0.4; }
dev_has() { grep -q "$@" "$DEVLOG"; }
wait_dev() {
    for _ in $(seq 1 100); do dev_has "$1" && return; sleep 0.2; done
    fail "the dev server did not log: $1"
}
wait_log() {
    for _ in $(seq 1 150); do log_has "$1" && return; sleep 0.2; done
    import -window "$WID" "$KEEP/failed.png" || true
    fail "the client did not log: $1"
}
# Bright pixels (any channel above 200) in a region of a screenshot.
bright_in() { convert "$KEEP/$1.png" -crop "$2" +repage -colorspace Gray -threshold 78% -format '%[fx:int(mean*w*h)]' info:; }

# The client started on the run folder, the first server of the first group chosen and the account
# logged in: the character scene is up.
start_and_log_in() {
    cd "$WORK/run"
    rm -f VaskError.log
    ./vask-client "/u$HOST" "/p$CPORT" >"$WORK/stdout.txt" 2>"$WORK/stderr.txt" &
    CLIENT=$!
    wait_for_window
    wait_log '^Success Receive Server List\.$'
    xdotool windowfocus --sync "$WID"
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    [ "$WIDTH" -eq 800 ] && [ "$HEIGHT" -eq 600 ] || fail "the client window is ${WIDTH}x${HEIGHT}, not 800x600"
    # The server selection window, 465 x 504 centred: the first group, then its first server.
    local sel_x=$(((WIDTH - 465) / 2)) sel_y=$(((HEIGHT - 504) / 2))
    at $((sel_x + 54)) $((sel_y + 169))
    at $((sel_x + 136 + 96)) $((sel_y + 156 + 13))
    wait_log "port = $GPORT\$"
    sleep 0.5
    # The account box (the client may remember the account of the last start: typed over), then the
    # password box.
    at $(((WIDTH - 329) / 2 + 109 + 78)) $(((HEIGHT - 245) * 2 / 3 + 106 + 11))
    xdotool key End
    for _ in $(seq 1 12); do xdotool key BackSpace; done
    xdotool type --delay 40 "$ACCOUNT"
    xdotool key Tab
    for _ in $(seq 1 12); do xdotool key BackSpace; done
    xdotool type --delay 40 "$PASSWORD"
    xdotool key Return
    wait_log '> Character scene init success\.'
    sleep 0.5
}

# The creation window is open: the class button of the class, the name typed, Enter.
CLASS_ROW=(131 157 183 272 298 209 246)
make_character() {
    local name=$1 class=$2
    at 573 $((97 + ${CLASS_ROW[$class]} + 13))
    at 300 432  # the name box
    xdotool type --delay 40 "$name"
    xdotool key Return
    wait_dev "created $name"
    sleep 0.5
}

