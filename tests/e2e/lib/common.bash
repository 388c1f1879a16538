# Shared part of the end-to-end scripts: folders, a fresh run copy and settings store, waits, clean-up.
# Sourced by each script with the build folder: source "$(dirname "$0")/lib/common.bash" "$1"

BUILD=$(cd "$1" && pwd)
RUN=$BUILD/run
fail() { echo "FAIL: $*" >&2; exit 1; }
# Waits until the command line $1 holds, looking again every WAIT_STEP seconds (0.2). The limit $2
# (60 by default) counts the clients' progress, not the wall clock: a sanitizer client draws without
# pause, so its processor time is the frames it drew, a second of it a quiet second's frames. The wait
# gives up once $2 seconds have passed and every client still running has drawn $2 seconds' worth since
# it began (without a client: the dev server and the X server have used $2 seconds of processor time),
# or when none of the programs moved at all (no processor time, no log line) for $2 seconds. On a quiet
# machine that is $2 seconds; where other work leaves the client a tenth of a processor, ten times as
# long. A wall limit of ten times $2 is only the last guard. Without $3 a wait that gave up is false;
# with it the script fails naming $3 and the last line each log showed, the window's picture and both
# logs kept. $4... are the condition's $1...
wait_until() {
    local _wu_cond=$1 _wu_limit=${2:-60} _wu_what=${3:-} _wu_start=$SECONDS _wu_moved=$SECONDS
    local _wu_ticks0 _wu_seen _wu_size _wu_pid _wu_drawn
    local -A _wu_client0=()
    shift $(($# < 3 ? $# : 3))
    progress_now
    _wu_ticks0=$PROGRESS_TICKS _wu_seen=$PROGRESS_TICKS _wu_size=$PROGRESS_SIZE
    for _wu_pid in "${!PROGRESS_CLIENT[@]}"; do _wu_client0[$_wu_pid]=${PROGRESS_CLIENT[$_wu_pid]}; done
    while :; do
        eval "$_wu_cond" && return 0
        progress_now
        if [ "$PROGRESS_TICKS" -ne "$_wu_seen" ] || [ "$PROGRESS_SIZE" -ne "$_wu_size" ]; then
            _wu_moved=$SECONDS _wu_seen=$PROGRESS_TICKS _wu_size=$PROGRESS_SIZE
        fi
        if [ $((SECONDS - _wu_start)) -ge "$_wu_limit" ]; then
            [ $((SECONDS - _wu_moved)) -ge "$_wu_limit" ] && break
            [ $((SECONDS - _wu_start)) -ge $((_wu_limit * 10)) ] && break
            # The client that drew least since the wait began; a client started meanwhile counts from 0.
            _wu_drawn=""
            for _wu_pid in "${!PROGRESS_CLIENT[@]}"; do
                local _wu_d=$((PROGRESS_CLIENT[$_wu_pid] - ${_wu_client0[$_wu_pid]:-0}))
                [ -n "$_wu_drawn" ] && [ "$_wu_drawn" -le "$_wu_d" ] || _wu_drawn=$_wu_d
            done
            [ -n "$_wu_drawn" ] || _wu_drawn=$((PROGRESS_TICKS - _wu_ticks0))
            [ "$_wu_drawn" -ge $((_wu_limit * CLOCK_TICKS)) ] && break
        fi
        sleep "${WAIT_STEP:-0.2}"
    done
    [ -n "$_wu_what" ] || return 1
    if [ -n "${KEEP:-}" ]; then
        [ -n "${WID:-}" ] && { import -window "$WID" -define png:compression-level=1 "$KEEP/failed.png" || true; }
        keep_logs
    fi
    fail "$_wu_what (waited $((SECONDS - _wu_start)) s, the clients drew ${_wu_drawn:-?} ticks of $((_wu_limit * CLOCK_TICKS)); last seen: $(last_seen))"
}
CLOCK_TICKS=$(getconf CLK_TCK)
# PROGRESS_TICKS: the processor time (clock ticks) the script's clients, dev server and X server have
# used so far; PROGRESS_CLIENT: each running client's own, by process number; PROGRESS_SIZE: the bytes
# of their logs. A client that ended (a zombie too) is left out.
declare -A PROGRESS_CLIENT=()
progress_now() {
    local pid stat f utime stime state
    PROGRESS_TICKS=0 PROGRESS_SIZE=0 PROGRESS_CLIENT=()
    for pid in ${CLIENT:-} ${CLIENT2:-} ${CLIENT3:-} ${SERVER:-} ${E2E_XSERVER:-}; do
        { read -r stat </proc/"$pid"/stat; } 2>/dev/null || continue
        # The state, utime and stime: the 3rd, 14th and 15th fields, the 1st, 12th and 13th after the
        # name's closing bracket.
        stat=${stat##*) }
        read -r state _ _ _ _ _ _ _ _ _ _ utime stime _ <<<"$stat"
        PROGRESS_TICKS=$((PROGRESS_TICKS + utime + stime))
        case " ${CLIENT:-} ${CLIENT2:-} ${CLIENT3:-} " in
        *" $pid "*) [ "$state" = Z ] || PROGRESS_CLIENT[$pid]=$((utime + stime)) ;;
        esac
    done
    for f in "${DEVLOG:-}" "${WORK:-/nonexistent}/run/VaskError.log" "${WORK:-/nonexistent}/run2/VaskError.log" \
        "${WORK:-/nonexistent}/run3/VaskError.log"; do
        [ ! -f "$f" ] || PROGRESS_SIZE=$((PROGRESS_SIZE + $(stat -c %s "$f" 2>/dev/null || echo 0)))
    done
}
# The last line of the dev server's log and of each client's, for a wait that gave up.
last_seen() {
    local f line seen=""
    for f in "${DEVLOG:-}" "${WORK:-/nonexistent}/run/VaskError.log" "${WORK:-/nonexistent}/run2/VaskError.log" \
        "${WORK:-/nonexistent}/run3/VaskError.log"; do
        [ -f "$f" ] || continue
        line=$(tail -n 1 "$f" 2>/dev/null | tr -d '\r' | cut -c1-160)
        seen="$seen${seen:+; }$(basename "$(dirname "$f")")/$(basename "$f"): \"$line\""
    done
    echo "${seen:-no log yet}"
}
# Without a display there is nothing to drive: ctest reports the test as skipped, not passed.
if [ -z "${DISPLAY:-}" ]; then echo "SKIP: no DISPLAY (run under tests/e2e/lib/own_display.sh)"; exit 0; fi
export VASK_HEADLESS=1
SUPP=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/lsan.supp
# The readable sample accounts that datakit puts into the dev server's store (which keeps only hashes).
SAMPLE_ACCOUNTS=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)/tools/datakit/sample/accounts.txt
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$SUPP:print_suppressions=0}
# The programs a script starts run without LeakSanitizer's exit-time scan, which loses to a thread-local
# block of Mesa's driver now and then after a clean close (exit code 1 with every check passed); the unit,
# GL and app tests run the same code, the dev server included, with the scan.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# Every client a script starts notes the handlers, windows and worlds it reached in the script's own
# reach log, which scripts/reach_report joins into the coverage table.
REACH_DIR=${VASK_REACH_DIR:-$BUILD/e2e-reach}
mkdir -p "$REACH_DIR"
export VASK_REACH_LOG=$REACH_DIR/$(basename "$0" .sh).txt
# Lines of the script's reach log naming (kind $1, $2, $3): one for each client that reached it.
reach_count() {
    local n
    n=$(grep -c "^$1 $2 $3\$" "$VASK_REACH_LOG" 2>/dev/null) || true
    echo "${n:-0}"
}
# The same, counting only what this run of the script added (the log is kept from run to run).
REACH_START=0
[ ! -f "$VASK_REACH_LOG" ] || REACH_START=$(wc -l <"$VASK_REACH_LOG")
reached_this_run() {
    local n
    n=$(tail -n "+$((REACH_START + 1))" "$VASK_REACH_LOG" 2>/dev/null | grep -c "^$1 $2 $3\$") || true
    echo "${n:-0}"
}
# Whether a client of this run reached (kind $1, $2, $3).
reached_anew() { [ "$(reached_this_run "$@")" -gt 0 ]; }
# The texture ids this run's clients drew with no picture behind them (drawn white), one a line.
unloaded_pictures() { tail -n "+$((REACH_START + 1))" "$VASK_REACH_LOG" 2>/dev/null | awk '$1 == "unloaded" { print $2 }' | sort -un; }
# Fails when a client of this run drew a texture whose file the sample set did not write.
no_unloaded_pictures() {
    local ids
    ids=$(unloaded_pictures | tr '\n' ' ')
    [ -z "$ids" ] || fail "pictures drawn without their files, texture ids: $ids"
}
# The clients a script starts after this list the data files they could not open in $WORK/unopened.txt.
note_unopened_files() { export VASK_UNOPENED_LOG=$WORK/unopened.txt; }
# Fails when a client listed by note_unopened_files could not open a file of its data folder that it
# loads by name from a fixed list: interface, effect and sound pictures and tables. The item and player
# models, the worlds' tiles and objects and the macro file are tried whether or not the set has them, so
# their folders are not asked.
no_unopened_files() {
    local names
    [ -n "${VASK_UNOPENED_LOG:-}" ] || fail "no_unopened_files without note_unopened_files"
    [ -s "$VASK_UNOPENED_LOG" ] || fail "the clients listed no file they could not open (none tried?)"
    names=$(awk '$1 == "unopened" {
        n = tolower($2); sub(/^\.\//, "", n)
        if (n ~ /^data\// && n !~ /^data\/(item|player|object[0-9]+|world[0-9]+)\// && n != "data/macro.txt") print $2
    }' "$VASK_UNOPENED_LOG" | sort -u | tr '\n' ' ')
    [ -z "$names" ] || fail "files the client could not open: $names"
}

# Esc closes the window in front; the dev server logs one more request matching $1 (its closing request).
close_by_escape() {
    local before
    before=$(dev_count "$1")
    xdotool key Escape
    wait_dev_more "$1" "$before"
}
# Waits until the reach log names (kind $1, $2, $3) more often than $4 times: a client of this run
# reached it (the log keeps what earlier runs of the script noted).
wait_reach_more() { wait_until '[ "$(reach_count "$1" "$2" "$3")" -gt "$4" ]' 20 "the client did not reach $1 $2 $3" "$@"; }

# A scratch folder for one script; the client and server it started are killed on exit.
begin_work() {
    [ -f "$RUN/Data/Local/Main.bmd" ] || fail "no sample data in $RUN (run: datakit build $RUN)"
    WORK=$(mktemp -d)
    CLIENT=""
    SERVER=""
    trap end_work EXIT
    # A command that fails outside a test ends the script under errexit; say which, not nothing.
    trap 'echo "FAIL: line $LINENO of $(basename "$0"): \"$BASH_COMMAND\" failed" >&2' ERR
}
# Sends the signal $1 to each process number after it that is still a child of this script. A
# process of ours that ended has left its number free for any other: this machine counts only to
# 32,768, and scripts side by side start thousands of programs, so a number kept from earlier can be
# another script's X server by now.
kill_own() {
    local signal=$1 pid
    shift
    for pid in "$@"; do
        [ -n "$pid" ] && [ "$(ps -o ppid= -p "$pid" 2>/dev/null | tr -d ' ')" = "$$" ] && kill "$signal" "$pid" 2>/dev/null
    done
    return 0
}
end_work() {
    kill_own -KILL "$CLIENT" "${CLIENT2:-}" "${CLIENT3:-}" "$SERVER"
    # An answer the dev server sent short or long of its layout fails the script, whatever else it saw:
    # every log of every server the script started, rotated ones too.
    local faults
    faults=$(cat "$WORK"/devserver*.log* 2>/dev/null | grep '^# layout:' | sort | uniq -c | head -20 || true)
    rm -rf "$WORK"
    [ -z "$faults" ] || { echo "FAIL: the dev server sent answers off their layout:" >&2; echo "$faults" >&2; exit 1; }
}

# A fresh copy of the run folder and a fresh settings store for one start.
fresh_run() {
    rm -rf "$WORK/run" "$WORK/config"
    mkdir -p "$WORK/run" "$WORK/config/vask"
    cp -rL "$RUN/Data" "$WORK/run/"
    ln -s "$BUILD/vask-client" "$WORK/run/vask-client"
    export XDG_CONFIG_HOME=$WORK/config
}

# The events' clock for EVENT_CLOCK held at minute 7 of this hour, when no timetable row opens anything
# (they open at 0, 15, 30 and 45): a script that plays no timed event meets no opening's notice to all
# players, whose long system line in the NPCs' blue would pull an NPC search onto the ground.
quiet_event_clock() { echo $(($(date +%s) / 3600 * 3600 + 7 * 60)); }
# A dev server of this test's own on a loopback address and free-looking ports (HOST, CPORT, GPORT,
# DEVLOG), started on the fresh run folder and waited for until it listens; its operator commands go
# to the FIFO DEVCONTROL. Monsters strike only with MONSTER_STRIKES=1; DROP_MS sets how long a drop lies, WANDER_MS how often a monster steps (0: never). Scripts run side by side: one
# that ends before it listens (its address taken by another's) starts again on other ports. EVENT_CLOCK
# holds the timed events' clock at that wall time (seconds since the epoch): it moves only by the control
# line "clock +MS", so a round's times pass when the script says, not while a loaded machine is still at
# the steps they bound.
start_devserver() {
    DEVLOG=$WORK/devserver.log
    DEVCONTROL=$WORK/devserver.control
    local attempt
    for attempt in 1 2 3 4 5; do
        HOST=127.0.0.$((100 + RANDOM % 100))
        CPORT=$((42000 + RANDOM % 2000))
        GPORT=$((55901 + RANDOM % 50))
        rm -f "$DEVLOG"
        "$BUILD/devserver" --data "$WORK/run" --log "$DEVLOG" --host "$HOST" --connect-port "$CPORT" --game-port "$GPORT" \
            --monster-strikes "${MONSTER_STRIKES:-0}" ${DROP_MS:+--drop-ms "$DROP_MS"} ${WANDER_MS:+--wander-ms "$WANDER_MS"} \
            ${EVENT_CLOCK:+--event-clock "$EVENT_CLOCK"} \
            --control "$DEVCONTROL" \
            >"$WORK/devserver.out" 2>&1 &
        SERVER=$!
        WAIT_STEP=0.1 wait_until 'grep -q "^# listening" "$DEVLOG" 2>/dev/null || ! kill -0 "$SERVER" 2>/dev/null' 10 \
            "dev server not listening"
        if grep -q '^# listening' "$DEVLOG" 2>/dev/null; then
            # The chat and shop servers are optional to the dev server, not to the scripts, and their
            # ports are the client's own: one whose address another script's server holds starts
            # again on another address.
            grep -q '^# no .*cannot listen' "$DEVLOG" || return 0
            kill "$SERVER" 2>/dev/null || true
            wait "$SERVER" 2>/dev/null || true
            SERVER=""
            continue
        fi
        wait "$SERVER" || true
        SERVER=""
        cat "$WORK/devserver.out" >&2
    done
    fail "dev server did not start"
}

# The client's log in the working folder holds a line matching the grep pattern.
# The log read through a process substitution: a grep -q behind a pipe ends the reader by SIGPIPE on a
# long log, which pipefail reads as not found.
log_has() { [ -f VaskError.log ] && grep -q "$@" < <(tr -d '\r' <VaskError.log); }

# Sets WID to the client's visible window, empty when there is none.
# The windows already taken by other clients of the script are named in OTHER_WID (blank-separated).
find_window() {
    WID=$(xdotool search --onlyvisible --name 'orvex' 2>/dev/null | grep -vxF "$(printf '%s\n' ${OTHER_WID:-none})" | head -1 || true)
}

# Waits for the window of $CLIENT: a sanitizer client's start took more than 20 s while the machine
# ran three times as many processes as it has processors.
wait_for_window() {
    WID=""
    wait_until 'find_window; [ -n "$WID" ] || ! kill -0 "$CLIENT" 2>/dev/null' 60 "no window"
    [ -n "$WID" ] || {
        cat "$WORK/stderr.txt" >&2
        [ -z "${KEEP:-}" ] || cp "$WORK/stderr.txt" "$KEEP/client_stderr.txt" || true
        local code=0
        wait "$CLIENT" 2>/dev/null || code=$?
        # Whether the script's own X server was still there for it, and answers now.
        if [ -n "${E2E_XSERVER:-}" ]; then
            kill -0 "$E2E_XSERVER" 2>/dev/null && echo "the X server $E2E_XSERVER runs" || echo "the X server $E2E_XSERVER is gone"
        fi
        xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 && echo "display $DISPLAY answers" || echo "display $DISPLAY does not answer"
        fail "client ended before its window appeared (exit code $code)"
    }
}

# Closes $CLIENT in order (it maps SIGTERM to a close request) and expects exit code 0.
close_client() {
    kill -TERM "$CLIENT"
    wait_until '! kill -0 "$CLIENT" 2>/dev/null' 20 "client did not close"
    local rc=0
    wait "$CLIENT" || rc=$?
    CLIENT=""
    [ "$rc" -eq 0 ] || { cat "$WORK/stderr.txt" >&2; fail "exit code $rc after a normal close"; }
}

# The first sample account logged in, its first character made as $1 when it has none: the character
# scene is up.
log_in_with_character() {
    read_sample_account
    start_and_log_in
    if log_has '^\[ReceiveList Count 0 '; then make_character "$1" 0; fi
}
# The first sample account with a delete code (or the $1-th): ACCOUNT, PASSWORD, CODE.
read_sample_account() {
    read -r ACCOUNT PASSWORD CODE < <(awk -F'\t' -v n="${1:-1}" '!/^#/ && NF >= 3 && ++seen == n { print $1, $2, $3; exit }' "$SAMPLE_ACCOUNTS")
    [ -n "$ACCOUNT" ] || fail "no sample account in $SAMPLE_ACCOUNTS"
}

# Puts the character $1 of the run copy's store at world $2, tile $3,$4, facing $5: where it enters next.
store_place() {
    python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1], timeout=5)
with db: n = db.execute("UPDATE characters SET world = ?, x = ?, y = ?, direction = ? WHERE name = ?", sys.argv[3:7] + [sys.argv[2]]).rowcount
sys.exit(0 if n == 1 else 1)' "$WORK/run/Data/Server/world.db" "$@"
}

# Gives the character $1 of the run copy's store the level $2 and the zen $3 it enters with next.
store_level_zen() {
    python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1], timeout=5)
with db: n = db.execute("UPDATE characters SET level = ?, zen = ? WHERE name = ?", sys.argv[3:5] + [sys.argv[2]]).rowcount
sys.exit(0 if n == 1 else 1)' "$WORK/run/Data/Server/world.db" "$@"
}

# The client reads the hero's level from the character list: the first character of the sample account
# $1 (made as $2 when it has none) is stored at level $3 (6 by default, where friends and trades open)
# and with RAISED_ZEN zen (none by default) and, when set, RAISED_STRENGTH strength and RAISED_CLASS
# class byte before the start that enters the world.
raise_character() {
    read_sample_account "$1"
    start_and_log_in
    if log_has '^\[ReceiveList Count 0 '; then make_character "$2" 0; fi
    close_client
    store_level_zen "$(stored_characters "$ACCOUNT" | head -1)" "${3:-6}" "${RAISED_ZEN:-0}" ||
        fail "no character of $ACCOUNT to raise"
    [ -z "${RAISED_STRENGTH:-}" ] ||
        store_sql 'UPDATE characters SET strength = ? WHERE account = ?' "$RAISED_STRENGTH" "$ACCOUNT" >/dev/null
    [ -z "${RAISED_CLASS:-}" ] ||
        store_sql 'UPDATE characters SET class = ? WHERE account = ?' "$RAISED_CLASS" "$ACCOUNT" >/dev/null
}

# Rows of the SQL query $1 (parameters after it) on the run copy's store, a line each.
store_sql() {
    python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1], timeout=5)
with db:
    for row in db.execute(sys.argv[2], sys.argv[3:]): print(*row)' "$WORK/run/Data/Server/world.db" "$@"
}
# The window point (800 x 600) of the interface point $1,$2 (640 x 480).
layout_point() { echo "$(($1 * 5 / 4)) $(($2 * 5 / 4))"; }

# The names of the account $1's characters in the run copy's store, one a line.
stored_characters() {
    python3 -c 'import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
for (name,) in db.execute("SELECT name FROM characters WHERE account = ? ORDER BY slot", (sys.argv[2],)): print(name)' \
        "$WORK/run/Data/Server/world.db" "$1"
}

# Driving the client's window $WID as a player; the pictures go to the script's folder $KEEP. Each
# picture's window is noted, so that a search that finds nothing in it can take it again.
shot() { shot_of "$WID" "$1"; }
# Waits until the login scene's logo (256 x 128 at 272,31 of the 800 x 600 window $WID) has faded in:
# the same in two pictures between which the client drew a frame, its ground below changed. The fade
# steps once a frame, so on a loaded machine that draws a few frames a second it lasts half a minute,
# and a brightness that hardly changed in a second could still be fading.
wait_logo_faded_in() {
    import -window "$WID" -define png:compression-level=1 "$WORK/logo_a.png"
    WAIT_STEP=0.5 wait_until logo_same_after_a_frame 90 || echo "the logo was still fading in" >&2
}
logo_same_after_a_frame() {
    local ground
    import -window "$WID" -define png:compression-level=1 "$WORK/logo_b.png"
    ground=$(pixels_changed "$WORK/logo_a.png" "$WORK/logo_b.png" 700x25+100+560)
    [ "$ground" -gt 500 ] || return 1
    [ "$(pixels_changed "$WORK/logo_a.png" "$WORK/logo_b.png" 256x128+272+31)" -lt 100 ] && return 0
    mv "$WORK/logo_b.png" "$WORK/logo_a.png"
    return 1
}
# Pixels of the region $3 (WxH+X+Y) that differ at all between the pictures $1 and $2.
pixels_changed() {
    local n
    convert "$1" -crop "$3" +repage "$WORK/changed_a.png"
    convert "$2" -crop "$3" +repage "$WORK/changed_b.png"
    n=$(compare -metric AE "$WORK/changed_a.png" "$WORK/changed_b.png" null: 2>&1 || true)
    echo "${n%%.*}"
}
# Waits until the login scene's logo has faded in, then (for up to 30 s) until the region $1 (WxH+X+Y)
# of the window $WID is about as bright in two pictures a second apart.
wait_brightness_settles() {
    local before=-1 now
    wait_logo_faded_in
    sleep 1
    WAIT_STEP=1 wait_until 'import -window "$WID" -define png:compression-level=1 "$WORK/settling.png"
        now=$(convert "$WORK/settling.png" -crop "$1" +repage -colorspace Gray -format "%[fx:mean]" info:)
        awk -v a="$before" -v b="$now" "BEGIN { exit !(a > 0 && b < a * 1.05 && b > a * 0.95) }" && return
        before=$now; false' 30 "" "$1" || true
}
# Takes the picture $1 again and again until the check $2 (a command line reading the picture, its $1
# the picture's name) holds, with the limit $3 of wait_until (20 by default): a loaded machine draws a
# change frames late, a fixed sleep before a picture is a race. False when the wait gave up; the last
# picture stays for the check that follows.
shot_until() {
    WAIT_STEP=0 wait_until 'shot "$1"; eval "$2"' "${3:-20}" "" "$1" "$2"
}
at() { xdotool mousemove --window "$WID" "$1" "$2"; sleep 0.25; xdotool click 1; sleep 0.4; }
# A check of a log the dev server no longer writes (stopped, its log moved aside) could never fail.
dev_log_open() { [ -f "$DEVLOG" ] || fail "a check read the dev server's log after the server stopped"; }
dev_has() { dev_log_open && grep -q "$@" "$DEVLOG"; }
wait_dev() { wait_until 'dev_has "$1"' 20 "the dev server did not log: $1" "$1"; }
wait_log() { wait_until 'log_has "$1"' 30 "the client did not log: $1" "$1"; }
# Changed pixels of a region (WxH+X+Y) between pictures $1 and $2.
region_change() {
    convert "$KEEP/$1.png" -crop "$3" +repage "$WORK/a.png"
    convert "$KEEP/$2.png" -crop "$3" +repage "$WORK/b.png"
    local n
    n=$(compare -metric AE -fuzz 10% "$WORK/a.png" "$WORK/b.png" null: 2>&1 || true)
    echo "${n%%.*}"
}
# Pixels of the labels' ink (255, 236, 64 in interface_pictures.txt) in a region w x h + x + y.
ink_in() {
    convert "$KEEP/$1.png" -crop "$2" +repage -colorspace HSL \
        -channel R -fx 'u.r > 0.12 && u.r < 0.19 && u.g > 0.6 && u.b > 0.5 ? 1 : 0' -separate \
        -format '%[fx:int(mean*w*h)]' info:
}
# Pixels of a region $2 (WxH+X+Y) of picture $1 within 3 of 255 in each channel of the colour $3
# (r,g,b): an interface picture's flat face or a text's ink, drawn as it is. The lit, shaded and
# swaying scenery behind them never meets such a colour but by a rare pixel, at any frame. $4 widens
# the 3, for a picture drawn smaller than it is.
colour_in() {
    local r g b d=${4:-3}
    IFS=, read -r r g b <<<"$3"
    convert "$KEEP/$1.png" -crop "$2" +repage \
        -fx "abs(u.r * 255 - $r) <= $d && abs(u.g * 255 - $g) <= $d && abs(u.b * 255 - $b) <= $d ? 1 : 0" \
        -channel R -separate -format '%[fx:int(mean*w*h)]' info:
}
# The operator's control line $1 sends a notice (the dev server logs $2): the scene draws it in the
# notices' orange in the middle of the screen, below its centre (a blinking line: some pictures catch it
# dim), so picture $3 shows more of that orange (or of the colour $5 it takes under a darkened scene)
# there than picture $4 taken before it.
notice_more() { echo $(($(colour_in "$1" 400x110+200+360 "$3") - $(colour_in "$2" 400x110+200+360 "$3"))); }
notice_shows() {
    local more _ns_before=$4 _ns_ink=${5:-255,200,80}
    echo "$1" >"$DEVCONTROL"
    wait_dev "$2"
    shot_until "$3" '[ "$(notice_more "$1" "$_ns_before" "$_ns_ink")" -gt 150 ]' || true
    more=$(notice_more "$3" "$4" "$_ns_ink")
    echo "notice pixels in $3: $more more than in $4"
    [ "$more" -gt 150 ]
}
# White pixels on the map-name banner's band in picture $1: the band is 20 pixels in from the plate's
# sides and 16 high across its middle (the plate is 166 x 90 at 317, 275 of the 800 x 600 window), and
# the name's ink shows there once the banner has faded in (frame by frame: slowly on a loaded machine).
banner_white() {
    convert "$KEEP/$1.png" -crop 126x16+337+312 +repage -colorspace HSL \
        -channel R -fx 'u.g < 0.25 && u.b > 0.8 ? 1 : 0' -separate -format '%[fx:int(mean*w*h)]' info:
}
# After a world's entry: waits until the map-name banner has shown and faded out again (for up to 40 s;
# up to 12 s for it to show at all), so that a search for the blue of an NPC does not take the plate, or
# the arrival's glow before it, for one.
wait_banner_gone() {
    WAIT_STEP=0.3 wait_until 'shot banner_wait; [ "$(banner_white banner_wait)" -gt 30 ]' 12 || return 0
    WAIT_STEP=0.3 wait_until 'shot banner_wait; [ "$(banner_white banner_wait)" -lt 3 ]' 28 || true
}
# Bright pixels (any channel above 200) in a region of a screenshot.
bright_in() { convert "$KEEP/$1.png" -crop "$2" +repage -colorspace Gray -threshold 78% -format '%[fx:int(mean*w*h)]' info:; }

# The client started on the run folder, the first server of the first group chosen and the account
# logged in: the character scene is up.
# Starts the client in its run folder against the dev server and waits for the server list; the
# window gets the focus, WIDTH and HEIGHT its size.
start_to_server_list() {
    cd "${RUNDIR:-$WORK/run}"
    rm -f VaskError.log
    ./vask-client "/u$HOST" "/p$CPORT" >"$WORK/stdout.txt" 2>"$WORK/stderr.txt" &
    CLIENT=$!
    wait_for_window
    wait_until 'log_has "^Success Receive Server List\.\$" || ! kill -0 "$CLIENT" 2>/dev/null' 60 "no server list"
    log_has '^Success Receive Server List\.$' || { cat "$WORK/stderr.txt" >&2; fail "client ended before the server list"; }
    xdotool windowfocus --sync "$WID"
    eval "$(xdotool getwindowgeometry --shell "$WID")"
}

start_and_log_in() {
    start_to_server_list
    choose_first_server
    log_in_account
}
# From the server list: the first server of the first group chosen, the login window up.
choose_first_server() {
    [ "$WIDTH" -eq 800 ] && [ "$HEIGHT" -eq 600 ] || fail "the client window is ${WIDTH}x${HEIGHT}, not 800x600"
    # The server selection window, 465 x 504 centred: the first group, then its first server. The
    # group's click asks for the list again and its servers are there once the answer is: a click on
    # the server before that lands on nothing. A click that brought no answer is made again.
    local sel_x=$(((WIDTH - 465) / 2)) sel_y=$(((HEIGHT - 504) / 2)) lists
    lists=$(log_count '^Success Receive Server List\.$')
    for _ in 1 2 3; do
        at $((sel_x + 54)) $((sel_y + 169))
        wait_until '[ "$(log_count "^Success Receive Server List\.\$")" -gt "$lists" ]' 10 && break
        echo "no answer to the click on the server group"
    done
    for _ in 1 2 3; do
        at $((sel_x + 136 + 96)) $((sel_y + 156 + 13))
        wait_until 'log_has "port = $GPORT\$"' 10 && break
        echo "no answer to the click on the server"
    done
    wait_log "port = $GPORT\$"
    sleep 0.5
}
# The login window is up: the account and its password typed, and Enter.
type_login() {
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
}
# The login window is up: the account logs in and the character scene is up.
log_in_account() {
    type_login
    wait_log '> Character scene init success\.'
    sleep 0.5
}

# The sample account logs in; its first character (made as $1 of class $2, 0 by default, when it has
# none) is NAME.
log_in_first_character() {
    read_sample_account
    start_and_log_in
    if log_has '^\[ReceiveList Count 0 '; then make_character "$1" "${2:-0}"; fi
    NAME=$(stored_characters "$ACCOUNT" | head -1)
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


# Waits and steps of the scripts that enter the world; the pictures and logs go to $KEEP.
# Both logs beside the pictures, to see what a failed step left behind.
keep_logs() {
    cp "$DEVLOG" "$KEEP/devserver.log" || true
    tr -d '\r' <"$WORK/run/VaskError.log" >"$KEEP/client.log" || true
}
# The number of dev server lines matching the pattern.
dev_count() { dev_log_open && { grep -c "$1" "$DEVLOG" || true; }; }
# The line number of the last dev server line matching the pattern, 0 when there is none.
dev_last() {
    local n
    n=$(grep -n "$1" "$DEVLOG" | tail -1 | cut -d: -f1 || true)
    echo "${n:-0}"
}
# Waits until the dev server holds more than $2 lines matching the pattern $1.
wait_dev_more() { wait_until '[ "$(dev_count "$1")" -gt "$2" ]' 20 "the dev server did not log another: $1" "$1" "$2"; }
# The client's log lines matching the pattern.
log_count() { tr -d '\r' <VaskError.log | grep -c "$1" || true; }
wait_log_more() { wait_until '[ "$(log_count "$1")" -gt "$2" ]' 30 "the client did not log another: $1" "$1" "$2"; }

# The chosen character enters the world: the choice reaches the dev server, which places the hero, and
# the client has made its game scene; the picture $1 shows the hero on the terrain (more colours than
# VIEW_COLOURS, 500 by default: a world drawn without ground asks for fewer).
enter_world() {
    local choices joins scenes
    choices=$(dev_count '^gs C[13] F3 03 ')
    joins=$(dev_count '^# world: .* enters world ')
    scenes=$(log_count '> Main Scene init success\.')
    xdotool key Return
    wait_dev_more '^gs C[13] F3 03 ' "$choices"
    wait_dev_more '^# world: .* enters world ' "$joins"
    wait_log_more '> Main Scene init success\.' "$scenes"
    # The terrain fills the view once it is loaded and drawn: far more than a handful of colours
    # below the top bar. The loading screen has as many, so the interface's buttons are awaited too.
    local colours
    shot_until "$1" '[ "$(view_colours "$1")" -gt "${VIEW_COLOURS:-500}" ] && [ "$(hud_buttons "$1")" -gt 1000 ]' 30 || true
    colours=$(view_colours "$1")
    echo "colours of the game view in $1: $colours"
    [ "$colours" -gt "${VIEW_COLOURS:-500}" ] || fail "the game view of $1 is nearly blank ($colours colours)"
}

# Pixels of the blue of the interface's buttons (Shop ... Menu, bottom right of the 800 x 600 window) in
# picture $1: some 4,300 in the game scene, none on the loading screen before it.
hud_buttons() {
    convert "$KEEP/$1.png" -crop 150x40+648+540 +repage -fx 'u.b > 0.55 && u.r < 0.45 ? 1 : 0' -channel B \
        -separate -format '%[fx:int(mean*w*h)]' info:
}
# A new hero $1 in world 0 at 150,125, out of the town's safe zone (where no one strikes), with one
# monster of the monster-table row $2 (its type 0) standing on the next tile east; the dev server strikes
# unless MONSTER_STRIKES is 0 (then "strikes on" to DEVCONTROL starts the blows). The picture $3 is
# taken on entering (the strikes begin as soon as the hero stands in the world); NAME is the hero's name.
# Spawn rows after $3 put more monsters there, their rows among the lines of $2.
enter_beside_monster() {
    { printf '0\t0\t151\t125\t7\t60\t0\n'; [ $# -le 3 ] || printf '%s\n' "${@:4}"; } >"$WORK/run/Data/Server/spawns.txt"
    printf '%s\n' "$2" >"$WORK/run/Data/Server/monsters.txt"
    MONSTER_STRIKES=${MONSTER_STRIKES:-1} start_devserver
    read_sample_account
    start_and_log_in
    if log_has '^\[ReceiveList Count 0 '; then make_character "$1" 0; fi
    store_place "$1" 0 150 125 3 || fail "no $1 in the store to place"
    enter_world "$3"
    NAME=$(entered_name)
    dev_has "^# world: $NAME enters world 0 at 150,125\$" || { keep_logs; fail "$NAME did not enter where its place was written"; }
    xdotool mousemove --window "$WID" 400 20
}

# Colours of the game view below the top bar in picture $1.
view_colours() { convert "$KEEP/$1.png" -crop 800x380+0+60 +repage -format '%k' info:; }

# The name of the character that entered the world last.
entered_name() {
    grep '^# world: .* enters world ' "$DEVLOG" | tail -1 | sed 's/^# world: \(.*\) enters world .*/\1/'
}

# A click on the ground at $2,$3 of window $1; press and release in different frames. Returns when the
# walking character $4 has reported its first new tile.
click_ground() {
    local wid=$1 x=$2 y=$3 name=$4 stands
    stands=$(dev_count "^# world: $name stands at ")
    press_button 1 "$x" "$y" "$wid"
    wait_dev_more "^# world: $name stands at " "$stands"
}

# The walk of character $1 is over when no new tile came for two seconds (the limit 2 of wait_until: a
# starved client reports its tiles further apart); at most 160 tiles are waited for.
wait_walk_over() {
    local n tiles=0
    n=$(dev_count "^# world: $1 stands at ")
    while [ "$tiles" -lt 160 ] && wait_until '[ "$(dev_count "^# world: $1 stands at ")" -ne "$n" ]' 2 "" "$1"; do
        n=$(dev_count "^# world: $1 stands at ") tiles=$((tiles + 1))
    done
}

# The menu's buttons, 108 x 29 in the 640 x 480 layout, centred under the box at 205,100 (230 wide);
# the window is 800 x 600, so 1.25 window pixels to one layout pixel.
menu_button() {
    local dy=$1
    xdotool mousemove --window "$WID" $(((205 + 115) * 5 / 4)) $(((100 + dy + 14) * 5 / 4))
    sleep 0.4
    # The box takes a click only from a press and a release seen in different frames.
    xdotool mousedown 1
    sleep 0.3
    xdotool mouseup 1
    sleep 0.4
}

# Esc opens the menu; the button at $1 is clicked; the log-out of kind $2 must reach the dev server.
leave_by_menu() {
    local dy=$1 kind=$2 name=$3 logouts
    logouts=$(dev_count "^gs C3 F1 02 \[0$kind")
    xdotool mousemove --window "$WID" 400 560
    sleep 0.3
    xdotool key Escape
    sleep 1
    shot "$name-menu"
    menu_button "$dy"
    wait_dev_more "^gs C3 F1 02 \[0$kind" "$logouts"
}

# Stops the dev server in order, so what it keeps is on disk (or kills it outright with the signal $1,
# KILL, to show what it committed); its log is kept as devserver-<n>.log.
stop_devserver() {
    kill -"${1:-TERM}" "$SERVER"
    wait "$SERVER" || true
    SERVER=""
    local n=1
    while [ -f "$WORK/devserver-$n.log" ]; do n=$((n + 1)); done
    mv "$DEVLOG" "$WORK/devserver-$n.log"
}

# The same, then a new one on the same run folder.
restart_devserver() {
    stop_devserver "$@"
    start_devserver
}

# The game view of picture $1 (the 800 x 530 above the interface frame) with what no search counts
# blacked out: the slide tickers' band along the top edge, which comes and goes, the hero position
# strip in the top-left corner (its violet and blue buttons and white lines). The words in $2 leave out
# more: "lines" the six system lines along the left edge below the strip, in the NPCs' blue (a monster
# may stand there); "hero" the hero's place in the view's middle; "banner" the world's name plate below
# it, there for the first seconds in a world. convert's operators $3... follow, their output last.
search_view() {
    local pic=$1 more=$2
    shift 2
    local cut=(-fill black -draw 'rectangle 0,0 799,29' -draw 'rectangle 0,0 259,40')
    [[ " $more " == *" lines "* ]] && cut+=(-draw 'rectangle 0,100 159,200')
    [[ " $more " == *" hero "* ]] && cut+=(-draw 'rectangle 350,150 450,290')
    [[ " $more " == *" banner "* ]] && cut+=(-draw 'rectangle 317,275 482,364')
    convert "$KEEP/$pic.png" -crop 800x530+0+0 +repage "${cut[@]}" "$@"
}
# The hues of the search helpers, as -fx expressions on HSL. The brown to yellow of the sample
# monsters' and NPCs' skins and of the items: the sample world's grass, road, flying creatures and
# their shadows have none of it. The violet of the sample player model. The blue of the sample NPCs.
CREATURE_HUE='u.r > 0.03 && u.r < 0.17 && u.g > 0.15 && u.b > 0.15 && u.b < 0.85 ? 1 : 0'
# A monster's body alone: the creatures' hue, less saturated than the damage numbers and the name over it.
BODY_HUE='u.r > 0.03 && u.r < 0.17 && u.g > 0.15 && u.g < 0.85 && u.b > 0.15 && u.b < 0.85 ? 1 : 0'
PLAYER_HUE='u.r > 0.70 && u.r < 0.80 && u.g > 0.5 ? 1 : 0'
NPC_HUE='u.r > 0.5 && u.r < 0.62 && u.g > 0.4 && u.b > 0.3 && u.b < 0.8 ? 1 : 0'
# The middle of the pixels a hue picks (its -fx expression $2) in picture $1 with what $3 leaves out,
# as "X Y" of the window, or "none" with $4 pixels or fewer after the picture was taken again for a while.
hue_centre() { found_in_view hue_centre_now "$@"; }
hue_centre_now() {
    search_view "$1" "$3" -colorspace HSL -channel R -fx "$2" -separate -transparent black sparse-color:- |
        tr ' ' '\n' | awk -F, -v least="$4" 'NF >= 3 { x += $1; y += $2; n++ } END { if (n > least) printf "%d %d\n", x / n, y / n; else print "none" }'
}
# The pixels a hue picks in picture $1 with what $3 leaves out.
hue_pixels() {
    search_view "$1" "$3" -colorspace HSL -channel R -fx "$2" -separate -format '%[fx:int(mean*w*h)]' info:
}
# The box (WxH+X+Y) of the largest patch of a hue in picture $1 with what $3 leaves out, of the patches
# whose middle lies from x $4 to x $5 of the window when they are given (two monsters side by side);
# nothing when there is none after the picture was taken again for a while.
hue_largest_box() { found_in_view hue_largest_box_now "$@"; }
hue_largest_box_now() {
    search_view "$1" "$3" -colorspace HSL -channel R -fx "$2" -separate \
        -define connected-components:verbose=true -connected-components 8 null: 2>/dev/null |
        awk -v from="${4:-0}" -v to="${5:-800}" '$NF != "gray(255)" { next } { split($3, c, ","); if (c[1] < from || c[1] >= to) next }
                                                 $4 > best { best = $4; box = $2 } END { print box }'
}

# Creature-coloured pixels of the game view, the hero's place left out.
creature_pixels() { hue_pixels "$1" "$CREATURE_HUE" hero; }
# The box of the largest patch of the monsters' skin in the game view, the hero's place included: the
# monster stands right beside it. $2 and $3 keep the patches whose middle lies between those x.
largest_creature_box() { hue_largest_box "$1" "$CREATURE_HUE" "" "${@:2}"; }
# A monster's life bar, 70 x 6 of the interface: its fill as wide as the life left, and right of it
# the background (the sample's pink, blended over the grass from faint to full), which widens as the
# life falls. The box (WxH+X+Y) of the widest thin patch of that pink in the game view of picture $1,
# or nothing.
BAR_BACK='u.g > 0.85 * u.r && u.r > 0.7 * u.g && u.r - u.b > 0.06 && u.r > 0.4 ? 1 : 0'
bar_back_box() {
    search_view "$1" "" -channel R -fx "$BAR_BACK" -separate -define connected-components:verbose=true \
        -connected-components 8 null: 2>/dev/null |
        awk '$NF == "gray(255)" { split($2, b, /[x+]/); if (b[1] >= 30 && b[2] <= 10 && b[1] > best) { best = b[1]; box = $2 } } END { print box }'
}
# The life bar stands over the head of the monster whose body's middle is at $2,$3 in picture $1: the
# bar's pink is above that middle, its right end (the bar's, 56 interface units right of the head) a
# little right of it. The bar's box is left in BW, BH, BX and BY.
bar_over() {
    local back
    back=$(bar_back_box "$1")
    [ -n "$back" ] || return 1
    IFS='x+' read -r BW BH BX BY <<<"$back"
    [ "$BY" -lt "$3" ] && [ $((BX + BW - $2)) -gt 20 ] && [ $((BX + BW - $2)) -lt 120 ]
}
# The middle of the creature-coloured pixels, the hero's place left out: "X Y", or "none".
creature_centre() { hue_centre "$1" "$CREATURE_HUE" hero 30; }
# Enter opens the chat input box of the window $WID over the left of the interface frame; returns once
# the box is drawn, so that what is typed next goes into it and not to the game's keys.
CHAT_INPUT=350x60+0+478
open_chat_input() {
    shot chat_closed
    xdotool key Return
    shot_until chat_open '[ "$(region_change chat_closed chat_open "$CHAT_INPUT")" -gt 3000 ]' 10 || true
}
# A press of button $1 at $2,$3 of the window $4 ($WID by default) and its release, in different frames
# (a loaded machine draws a few frames a second).
press_button() {
    xdotool mousemove --window "${4:-$WID}" "$2" "$3"
    sleep 0.3
    xdotool mousedown "$1"
    sleep 0.4
    xdotool mouseup "$1"
}
# A left click at X,Y of the window $WID.
click_at() { press_button 1 "$1" "$2"; }
# The same with Shift held, which keeps the hero from walking on the ground: a press on an NPC beside
# the hero talks, a press the client took for the ground, or the held button it takes again once a
# window opened, walks nowhere, so the NPC stays where the next try looks for it.
talk_click_at() {
    # The key goes to the focused window: with two clients, the other one's.
    xdotool windowfocus --sync "$WID"
    xdotool keydown shift
    click_at "$1" "$2"
    xdotool keyup shift
}
# Per mille of the game view's pixels that are grey (the sample world's road and stones) in one
# picture and coloured in the other: the ground's own shapes, blind to the grass's shading. What no
# search counts, the hero (its pose) and the name plate (its fade, caught at any strength by a loaded
# machine) are the same in both. The road stands at a saturation near 0.07, the flying creatures' pale
# violet skin near 0.14: the line between them keeps the creatures, which come and go in every
# picture, out of the ground.
grey_diff() {
    local a=$WORK/grey_a.png b=$WORK/grey_b.png n
    search_view "$1" "hero banner" -colorspace HSL -channel G -separate +channel -threshold 10% "$a"
    search_view "$2" "hero banner" -colorspace HSL -channel G -separate +channel -threshold 10% "$b"
    n=$(compare -metric AE "$a" "$b" null: 2>&1 || true)
    echo $((${n%%.*} * 1000 / (800 * 530)))
}
# Per mille of the game view (the hero's place and the banner left out) whose colour differs by more
# than 15 % between pictures $1 and $2: the checkered ground shifts under a view that moved, where the
# low-saturation pixels grey_diff counts may be few (a revival tile far from the road).
view_diff() {
    local a=$WORK/view_a.png b=$WORK/view_b.png n
    search_view "$1" "hero banner" "$a"
    search_view "$2" "hero banner" "$b"
    n=$(compare -fuzz 15% -metric AE "$a" "$b" null: 2>&1 || true)
    echo $((${n%%.*} * 1000 / (800 * 530)))
}
# Pixels of the game view in the violet of the sample player model, the hero's place left out: other
# players standing in view.
player_pixels() { hue_pixels "$1" "$PLAYER_HUE" hero; }
# The box, padded by 15 pixels, around the largest player-coloured patch besides the hero: one player
# in view, not the specks of other things that share the colour.
largest_player_box() {
    hue_largest_box "$1" "$PLAYER_HUE" hero |
        awk -F'[x+]' 'NF == 4 { x = $3 - 15; y = $4 - 15; if (x < 0) x = 0; if (y < 0) y = 0;
                                printf "%dx%d+%d+%d\n", $1 + 30, $2 + 30, x, y }'
}
# Player-coloured pixels of a picture inside a box of the game view (WxH+X+Y).
player_pixels_in() {
    convert "$KEEP/$1.png" -crop 800x530+0+0 +repage -crop "$2" +repage -colorspace HSL -fx "$PLAYER_HUE" \
        -channel R -separate -format '%[fx:int(mean*w*h)]' info:
}
# Where the player-coloured pixels besides the hero stand, on average: "X Y", or "none". Specks of a
# figure change with its idle motion; their middle moves only when the figure does.
player_centre() { hue_centre "$1" "$PLAYER_HUE" hero 0; }
# How far the player-coloured middle moved between two pictures, in pixels (9999 when one has none).
player_centre_shift() {
    local a b
    a=$(player_centre "$1")
    b=$(player_centre "$2")
    echo "$a $b" | awk 'NF != 4 { print 9999; exit } { printf "%d\n", sqrt(($1 - $3) ^ 2 + ($2 - $4) ^ 2) }'
}
# Pixels of the game view in the dim of the item labels' boxes, a dark veil over the ground: darker
# than any lit ground, lighter than the shadows (and than the black of what no search counts).
label_box_pixels() { hue_pixels "$1" 'u.b > 0.09 && u.b < 0.16 ? 1 : 0' ""; }
# Logs in the sample account $1 (a character $2 made when it has none) and places its first character
# at tile $3 of world 0 (of PLACE_WORLD when set), where it enters ("-": where the store has it). The
# window is moved to $4,$5 ($5 0 when empty) before anything is clicked: a new one opens in the middle
# of the screen, over the other's.
log_in_placed() {
    read_sample_account "$1"
    start_to_server_list
    xdotool windowmove --sync "$WID" "$4" "${5:-0}"
    xdotool windowfocus --sync "$WID"
    choose_first_server
    log_in_account
    if log_has '^\[ReceiveList Count 0 '; then make_character "$2" 0; fi
    [ "$3" = - ] && return
    store_place "$(stored_characters "$ACCOUNT" | head -1)" "${PLACE_WORLD:-0}" "${3%,*}" "${3#*,}" 3 || fail "no character of $ACCOUNT to place"
}
# A run folder and a settings store of a second client's own (or the $1-th's), which the next start uses.
second_run() {
    local n=${1:-2}
    mkdir -p "$WORK/run$n" "$WORK/config$n/vask"
    cp -rL "$RUN/Data" "$WORK/run$n/"
    ln -s "$BUILD/vask-client" "$WORK/run$n/vask-client"
    RUNDIR=$WORK/run$n XDG_CONFIG_HOME=$WORK/config$n
}
# Two clients in the world of one dev server, each with a run folder and a settings store of its own.
# The other one (sample account 2, a character Larkspur made when it has none) enters first at tile
# $1 with its window at the right of the screen, then this one (account 1, Hollowmere) at tile $2 in
# the top-left corner ("-": where the store has the character); the pictures $3 and $4 are taken on
# entering. OTHER_NAME, OTHER_WID and CLIENT2 are the other's; NAME, WID and CLIENT this one's. Both
# are in each other's view on the dev server.
two_players_enter() {
    second_run
    log_in_placed 2 Larkspur "$1" 1000
    enter_world "$3"
    OTHER_NAME=$(entered_name)
    CLIENT2=$CLIENT OTHER_WID=$WID CLIENT=""
    RUNDIR=$WORK/run XDG_CONFIG_HOME=$WORK/config
    log_in_placed 1 Hollowmere "$2" 0
    enter_world "$4"
    NAME=$(entered_name)
    dev_has "^# world: $NAME sees $OTHER_NAME\$" && dev_has "^# world: $OTHER_NAME sees $NAME\$" ||
        { keep_logs; fail "the dev server did not send $NAME and $OTHER_NAME into each other's view"; }
}
# Both clients' logs beside the pictures; false when either met a frame it could not read.
keep_both_logs() {
    keep_logs
    tr -d '\r' <"$WORK/run2/VaskError.log" >"$KEEP/client2.log" || true
    ! grep -q 'Strange packet' "$KEEP/client.log" "$KEEP/client2.log"
}
# A picture of the window $1 as $KEEP/$2.png.
shot_of() {
    sleep 0.6
    import -window "$1" -define png:compression-level=1 "$KEEP/$2.png"
    mkdir -p "$WORK/windows"
    echo "$1" >"$WORK/windows/$2"
}
# What the search $1 (a function taking the picture's name first, then $3...) prints for the picture
# $2. While it finds nothing (prints nothing or "none") the picture is taken again from its window,
# with the limit FIND_WITHIN (15) of wait_until: on a loaded machine a figure comes into view frames
# after the world is drawn. The picture it was found in, or the last one, stays for the checks that
# follow.
found_in_view() {
    local found wid
    found=$("$@")
    if { [ -z "$found" ] || [ "$found" = none ]; } && wid=$(cat "$WORK/windows/$2" 2>/dev/null); then
        WAIT_STEP=0 wait_until 'shot_of "$wid" "$2"; found=$("$@"); [ -n "$found" ] && [ "$found" != none ]' \
            "${FIND_WITHIN:-15}" "" "$@" || true
    fi
    echo "$found"
}
# Retakes the picture $2 of window $1 until the region $4 differs from picture $3 by more than $5 pixels
# (with the limit 10 of wait_until); the count of the last picture.
changed_until() {
    local n
    WAIT_STEP=0 wait_until 'shot_of "$1" "$2"; n=$(region_change "$3" "$2" "$4"); [ "$n" -gt "$5" ]' 10 "" "$@" || true
    echo "$n"
}
# Clicks on the NPC in view until the dev server logs the pattern $1 of its talk; $2 names the NPC in
# the failures, $3 is the search that finds it (npc_centre, the NPCs' blue, by default). Leaves the
# mouse where it clicked.
talk_to_npc() {
    local seen=0 search=${3:-npc_centre} answered=$1
    xdotool mousemove --window "$WID" 100 500
    for _ in $(seq 1 12); do
        dev_has "$1" && return
        shot aim
        read -r MX MY < <("$search" aim)
        # Not found in time: never in view, or hidden by what the last click opened.
        [ "$MX" != none ] || { [ "$seen" -eq 1 ] || break; sleep 0.5; continue; }
        seen=1
        click_at "$MX" "$MY"
        # Clicked again only once the answer is long overdue: a second click on a slow machine walks
        # the hero off and closes the window the first one opened. The pause after it lets the
        # window the answer opens come up before the caller's next click.
        wait_until 'dev_has "$answered"' 6 "" || true
        sleep 1.5
    done
    [ "$seen" -eq 1 ] || { keep_logs; fail "no $2 in the picture"; }
    dev_has "$1" || { keep_logs; fail "the talk to the $2 was not answered"; }
}
# The hero talks to the quest NPC in view until its window offers the finish of quest $1 (a click on
# the NPC), then presses the window's accept button (108 x 29 at 41, 355 of the window at 450, 0): until
# the dev server logs the finish. The hero may walk to the NPC first or still be busy with a fight when
# the window opens: the talk and the accept are tried again then.
accept_quest_finish() {
    local quest=$1 talks
    for _ in 1 2 3 4 5 6; do
        talks=$(dev_count "^# quest: $NAME talks about quest $quest, state 1")
        xdotool mousemove --window "$WID" 400 20
        shot aim
        read -r MX MY < <(npc_centre aim)
        [ "$MX" != none ] || { sleep 1; continue; }
        click_at "$MX" "$MY"
        wait_until '[ "$(dev_count "^# quest: $NAME talks about quest $1, state 1")" -gt "$2" ]' 15 "" "$quest" "$talks" || true
        [ "$(dev_count "^# quest: $NAME talks about quest $quest, state 1")" -gt "$talks" ] || continue
        # The window drawn before its accept is clicked: a click that comes first lands on the ground
        # and walks the hero off, which closes the window.
        xdotool mousemove --window "$WID" 400 20
        shot_until finish '[ "$(region_change aim finish 237x536+562+0)" -gt 20000 ]' 20 || true
        click_at $(layout_point $((450 + 41 + 54)) $((355 + 14)))
        wait_until 'dev_has "^# quest: $NAME finishes quest $1 "' 15 "" "$quest" && break || true
    done
    wait_dev "^# quest: $NAME finishes quest $quest "
}
# Red pixels of the exit button (36 x 29 at 13, 392 of an NPC's window at 450, 0 of the layout) in
# picture $1: the window is open. The answer to a talk hides the other windows, the character window
# too, which has the same button.
npc_window_exit_red() {
    convert "$KEEP/$1.png" -crop 40x28+582+496 +repage -colorspace HSL \
        -channel R -fx '(u.r < 0.05 || u.r > 0.95) && u.g > 0.5 && u.b > 0.3 && u.b < 0.7 ? 1 : 0' -separate \
        -format '%[fx:int(mean*w*h)]' info:
}
npc_window_drawn() { [ "$(npc_window_exit_red "$1")" -gt 500 ]; }
# The window point of the tile east of the hero as the view stands on entering a world, whatever the
# picture $1 shows: where the siege scripts place the NPC they talk to. A search for open_npc_window,
# like npc_patch_centre.
npc_beside_hero() { echo "432 318"; }
# Clicks the NPC in view (found by $3, npc_patch_centre by default) until the dev server logs one more line
# matching $1 and the NPC's window is drawn in picture $2 (the check $4 of the picture's name holds,
# npc_window_drawn by default); false after six clicks. The press talks, or
# starts the walk to the NPC; while the button is still down the hero takes the click again, on the
# ground once the view has moved under the pointer, and that walk closes the window: then the NPC is
# clicked again. $4, a condition on picture $2, tells the window drawn in place of its exit button.
# Talks are counted from $5 when given (the count before a walk whose click may have met the NPC).
open_npc_window() {
    local pattern=$1 pic=$2 search=${3:-npc_patch_centre} drawn=${4:-npc_window_drawn} talks first closes
    first=${5:-$(dev_count "$pattern")}
    # A patch whose click gave no talk is not the NPC (a crate, a glow): the patch search skips it then.
    NPC_SKIP=
    for _ in 1 2 3 4 5 6; do
        # A talk that came after its wait (a long walk on a loaded machine) opened the window: done.
        if [ "$(dev_count "$pattern")" -gt "$first" ]; then
            xdotool mousemove --window "$WID" 400 20
            shot_until "$pic" '"$drawn" "$pic"' 5 && return 0
        fi
        talks=$(dev_count "$pattern")
        xdotool mousemove --window "$WID" 400 20
        shot aim
        read -r MX MY < <("$search" aim)
        [ "$MX" != none ] || { sleep 1; continue; }
        # An NPC looked for at the fixed point beside the hero is pressed with Shift: a walk would take
        # the hero, and the point with him, off it.
        if [ "$search" = npc_beside_hero ]; then talk_click_at "$MX" "$MY"; else click_at "$MX" "$MY"; fi
        # The hero may walk to the NPC first (on a loaded machine for seconds).
        wait_until '[ "$(dev_count "$pattern")" -gt "$talks" ]' 15 ||
            { echo "no talk after a click at $MX,$MY"; NPC_SKIP+="$MX,$MY "; continue; }
        closes=$(dev_count '^gs C[13] \(31\|05\) ')
        # The talk opens the window, drawn a slow frame later; it is clicked again only once the talk
        # has ended (closed, or the held button walked the hero off, which closes it): another click
        # while the window is still to come would walk him off it.
        xdotool mousemove --window "$WID" 400 20
        shot_until "$pic" '"$drawn" "$pic" || [ "$(dev_count "^gs C[13] \\(31\\|05\\) ")" -gt "$closes" ]' 30 &&
            "$drawn" "$pic" && return 0
        echo "no NPC window after the talk"
    done
    return 1
}
# The NPC of type $1 alone a tile east of the town's start tile (with the spawn rows $2 elsewhere, when
# given), nothing on the ground; the dev server
# started and the sample account logged in with a character (SERVER_DATA its data folder).
start_beside_npc() {
    SERVER_DATA=$WORK/run/Data/Server
    { grep '^#' "$SERVER_DATA/spawns.txt"; printf '0\t%s\t126\t125\t3\t0\t0\n' "$1"; printf '%b' "${2:-}"; } >"$WORK/spawns.txt"
    mv "$WORK/spawns.txt" "$SERVER_DATA/spawns.txt"
    grep '^#' "$SERVER_DATA/drops.txt" >"$WORK/drops.txt"
    mv "$WORK/drops.txt" "$SERVER_DATA/drops.txt"
    start_devserver
    read_sample_account
    start_and_log_in
    if log_has '^\[ReceiveList Count 0 '; then make_character Tallowmere 0; fi
}
# The middle of the largest patch of a saturated skin hue (an NPC's orange: the road's stones have the
# hue, pale) in picture $1: "X Y", or "none" after the picture was taken again for a while. For an NPC
# the NPCs' blue misses (the jewel NPC): that search finds only the blue of the hero's staff beside it,
# and a click there walks the hero off.
skin_centre() {
    hue_largest_box "$1" 'u.r > 0.03 && u.r < 0.17 && u.g > 0.6 && u.b > 0.15 && u.b < 0.85 ? 1 : 0' "" |
        awk -F'[x+]' 'NF == 4 { printf "%d %d\n", $3 + $1 / 2, $4 + $2 / 2; found = 1 } END { if (!found) print "none" }'
}
# The middle of the sample NPCs' blue in picture $1 above the hero's name box: "X Y", or "none" after
# the picture was taken again for a while.
npc_centre() { found_in_view npc_centre_now "$1"; }
npc_centre_now() {
    search_view "$1" lines -crop 800x270+0+30 +repage -colorspace HSL -channel R -fx "$NPC_HUE" -separate \
        -transparent black sparse-color:- |
        tr ' ' '\n' | awk -F, 'NF >= 3 { x += $1; y += $2; n++ } END { if (n > 30) printf "%d %d\n", x / n, y / n + 30; else print "none" }'
}
# The middle of the largest patch of the NPCs' blue in picture $1 above the hero's name box: "X Y", or
# "none" (no patch of more than 30 pixels) after the picture was taken again for a while. For an NPC
# beside the hero just after a world's entry: the middle of all the blue (npc_centre) is pulled by the
# hero's weapon, the world's name plate and a system line longer than what "lines" leaves out, onto
# the ground between them, where a click walks the hero off. Patches whose middle is on the hero's
# figure (the view's middle, 380 to 420 across and 160 to 250 down) are the hero's; those within 20 px of
# a point in NPC_SKIP ("X,Y" each, set by open_npc_window) gave no talk when clicked.
npc_patch_centre() { found_in_view npc_patch_centre_now "$1"; }
npc_patch_centre_now() {
    search_view "$1" "lines banner" -crop 800x270+0+30 +repage -colorspace HSL -channel R -fx "$NPC_HUE" -separate \
        -define connected-components:verbose=true -connected-components 8 null: 2>/dev/null |
        awk -v skip="${NPC_SKIP:-}" '
             BEGIN { n = split(skip, s, " ") }
             $NF == "gray(255)" { split($3, c, ","); x = c[1]; y = c[2] + 30
                                  if (x >= 380 && x <= 420 && y >= 160 && y <= 250) next
                                  for (i = 1; i <= n; i++) { split(s[i], p, ","); if ((x - p[1]) ^ 2 + (y - p[2]) ^ 2 < 400) next }
                                  if ($4 > best) { best = $4; bx = x; by = y } }
             END { if (best > 30) printf "%d %d\n", bx, by; else print "none" }'
}

# A right click at the window point $1,$2 of $WID.
right_click_at() { press_button 3 "$1" "$2"; }
# The last kill of the character $1 gave it experience: the dev server's line is shown, else the test
# fails with $2 naming the kill.
kill_gave_experience() {
    local gain
    gain=$(grep "^# fight: $1 gains " "$DEVLOG" | tail -1)
    echo "$gain"
    echo "$gain" | grep -q ' gains [1-9][0-9]* experience' || { keep_logs; fail "no experience for $2"; }
}
# Pixels of the life gauge's red liquid (its globe, 60 x 58 at (196, 540) of the window) in picture $1.
life_red() {
    convert "$KEEP/$1.png" -crop 60x58+196+540 +repage -colorspace HSL \
        -channel R -fx '(u.r < 0.04 || u.r > 0.96) && u.g > 0.5 && u.b > 0.2 ? 1 : 0' -separate \
        -format '%[fx:int(mean*w*h)]' info:
}
# The run copy's spawn table with only the rows given, each a tab-separated line; its comments kept.
only_spawns() {
    local spawns=$WORK/run/Data/Server/spawns.txt
    { grep '^#' "$spawns"; [ $# -eq 0 ] || printf '%s\n' "$@"; } >"$WORK/spawns.txt"
    mv "$WORK/spawns.txt" "$spawns"
}
# D opens the command window at 450,0 of the layout; the command of the button whose middle is at the
# layout point $1,$2 is chosen, and the right button on the other player applies it. The open window
# narrows the view to the 562 pixels left of it, so the figure seen at $3,$4 of the window before it
# opened is drawn 119 pixels further left; a few points round it are tried, the button chosen again
# for each, until the dev server logs one more line of the pattern $5 than it held before. The window is
# closed again; false when no point made the request.
command_on_player() {
    local bx=$1 by=$2 px=$3 py=$4 pattern=$5 d before
    before=$(dev_count "$pattern")
    xdotool windowfocus --sync "$WID"
    xdotool mousemove --window "$WID" 400 20
    sleep 0.3
    xdotool key d
    sleep 0.8
    for d in "0 0" "0 -20" "0 20" "-10 -10" "10 10" "0 -40" "0 40"; do
        set -- $d
        click_at $(layout_point "$bx" "$by")
        sleep 0.3
        xdotool mousemove --window "$WID" $((px - 119 + $1)) $((py + $2))
        sleep 0.4
        xdotool mousedown 3
        sleep 0.15
        xdotool mouseup 3
        wait_until '[ "$(dev_count "$pattern")" -gt "$before" ]' 2 && { xdotool key Escape; return 0; }
        echo "no request with the pointer at $((px - 119 + $1)),$((py + $2))"
    done
    xdotool key Escape
    return 1
}
# The middle of the other player's figure in picture $1, the largest patch of the players' violet
# besides the hero (the town's stones share specks of it): "X Y", or "none".
other_player_middle() {
    largest_player_box "$1" | awk -F'[x+]' 'NF == 4 { printf "%d %d\n", $3 + $1 / 2, $4 + $2 / 2; found = 1 } END { if (!found) print "none" }'
}
# Clicks the other player in window $WID until the dev server logs $1: where a fresh picture ("aim")
# shows it, or again where the last click struck (an attack request went out). Side by side, the two
# figures make one box whose middle may be the hero's or the ground's; a point that struck stays good
# while neither moves. A figure that stands behind the hero's shows only its feet outside the hero's
# place, and the clicks there meet the ground: after four clicks that struck nothing the challenger walks
# off to the right of the view, clear of it. With $2 "ctrl" the clicks are made with Ctrl held (a blow
# outside a duel), let go for the walk.
strike_player_until() {
    local blows hit= AX AY GX GY missed=0
    for _ in $(seq 1 40); do
        dev_has "$1" && break
        blows=$(dev_count '^gs C1 11 ')
        if [ "$missed" -ge 4 ]; then
            missed=0
            read -r GX GY < <(layout_point 520 270)
            click_ground "$WID" "$GX" "$GY" "$CHALLENGER" || true
            wait_walk_over "$CHALLENGER"
        fi
        if [ -n "$hit" ]; then
            read -r AX AY <<<"$hit"
        else
            shot aim
            read -r AX AY < <(other_player_middle aim)
            [ "$AX" != none ] || { client_worked 50; continue; }
        fi
        [ "${2:-}" != ctrl ] || xdotool keydown ctrl
        click_at "$AX" "$AY"
        wait_until 'dev_has "$1" || [ "$(dev_count "^gs C1 11 ")" -gt "$blows" ]' 3 "" "$1" || true
        [ "${2:-}" != ctrl ] || xdotool keyup ctrl
        hit=
        if [ "$(dev_count '^gs C1 11 ')" -gt "$blows" ]; then hit="$AX $AY" missed=0; else missed=$((missed + 1)); fi
    done
    wait_dev "$1"
}
# The two duellists of the duel scripts, both of level 30, the least a challenger needs, south of the
# town's safe zone, where no stone of the town shares the players' violet in the view: the other
# (sample account 2, Larkspur made when it has none) with its window at the right, then the challenger
# (account 1, Hollowmere), who sees it in the picture challenger_sees. OTHER, OTHER_WID and CLIENT2 are
# the other's; CHALLENGER, CHALLENGER_WID, WID and CLIENT the challenger's. OTHER_CLASS, when set, is
# the server class byte the other is stored with.
duellists_enter() {
    second_run
    RAISED_CLASS=${OTHER_CLASS:-} raise_and_enter 2 Larkspur 30 124 145 1000 other_enters
    OTHER=$ENTERED
    OTHER_WID=$WID CLIENT2=$CLIENT CLIENT=""
    RUNDIR=$WORK/run XDG_CONFIG_HOME=$WORK/config
    raise_and_enter 1 Hollowmere 30 126 145 0 challenger_enters
    CHALLENGER=$ENTERED
    CHALLENGER_WID=$WID
    dev_has "^# world: $CHALLENGER sees $OTHER\$" || { keep_logs; fail "$CHALLENGER does not see $OTHER"; }
    shot_until challenger_sees '[ "$(player_pixels challenger_sees)" -gt 80 ]' 30 || true
}
# The sample account $1's first character (made as $2 when it has none) raised to level $3 (6 when
# empty) and put at tile $4,$5 of the town; then the client starts with its window at x $6 of the
# screen (y $8, 0 by default) and enters the world (the picture $7). The character's name is in ENTERED.
raise_and_enter() {
    raise_character "$1" "$2" "$3"
    store_place "$(stored_characters "$ACCOUNT" | head -1)" 0 "$4" "$5" 3 || fail "no character of $ACCOUNT to place"
    start_and_log_in
    xdotool windowmove --sync "$WID" "$6" "${8:-0}"
    xdotool windowfocus --sync "$WID"
    enter_world "$7"
    ENTERED=$(entered_name)
}
# The time (µs) client $1 has spent waiting for a processor so far: ready to run while others ran.
client_starved_us() {
    local starved
    { read -r _ starved _ </proc/"$1"/schedstat; } 2>/dev/null || return 1
    echo $((starved / 1000))
}
# The least time (µs) any of the script's clients has had since the wall-clock time $1 (µs) at which
# their starved times "${@:2}" (in the order of CLIENT, CLIENT2, CLIENT3) were read: the time passed
# less what each spent waiting for a processor.
least_had() {
    local since=$1 pid least=-1 now had starved
    shift
    now=${EPOCHREALTIME/./}
    for pid in ${CLIENT:-} ${CLIENT2:-} ${CLIENT3:-}; do
        starved=$(client_starved_us "$pid") || { shift; continue; }
        had=$((now - since - (starved - $1)))
        shift
        [ "$least" -ge 0 ] && [ "$had" -ge "$least" ] || least=$had
    done
    echo "$least"
}
# Waits until every client of the script has had $1 clock ticks of time to draw on: what each was sent
# by then has been read, whatever it did with it. On a quiet machine that is the time itself; time in
# which a busy machine kept a client waiting for a processor does not count.
client_worked() {
    local from=() pid since=${EPOCHREALTIME/./}
    for pid in ${CLIENT:-} ${CLIENT2:-} ${CLIENT3:-}; do from+=("$(client_starved_us "$pid" || echo 0)"); done
    wait_until '[ "$(least_had "$since" "${from[@]}")" -ge $(($1 * 1000000 / CLOCK_TICKS)) ]' 30 \
        "the client did not go on" "$1"
}

# Pixels of the name plate the client draws at the top of picture $1 while the pointer is on a monster
# (or the automatic attack holds one): its dark red ground, 100,0,0, behind the name.
monster_plate() { colour_in "$1" 400x24+200+0 100,0,0; }
# The monster of key $1 (four hex digits), drawn between the view's columns $2 and $3, killed by the
# hero's held attack, until the dev server logs its kill. The pointer goes where a fresh picture shows
# the monster and is pressed only once the client names a monster under it; Shift is held with the
# button, so a press that met the ground, or a body the view moved away beneath it, walks nowhere.
# One press starts the automatic attack: no other press while the blows come. Fails without the kill.
# A monster that came back after $4 kills of it is killed once more.
kills_past() { [ "$(dev_count "$1")" -gt "$2" ]; }
kill_by_clicks() {
    local key=$1 try w h x y point blows drawn=0 pic struck first
    local killed="^# fight: monster $key killed by slot " blow="^gs C1 11 -- \\[${1:0:2} ${1:2:2} "
    local before=${4:-0}
    for try in $(seq 1 12); do
        kills_past "$killed" "$before" && return 0
        pic=aim_${key}_$try
        shot "$pic"
        IFS='x+' read -r w h x y <<<"$(largest_creature_box "$pic" "$2" "$3")"
        # A busy machine's client may not have drawn it yet: looked for again after half a second of its work.
        if [ -z "$w" ]; then
            client_worked $((CLOCK_TICKS / 2))
            continue
        fi
        drawn=1
        # The box's middle, then its upper and its lower middle: a wide patch may join the hero's.
        for point in "$((x + w / 2)) $((y + h / 2))" "$((x + w / 2)) $((y + h / 4))" "$((x + w / 2)) $((y + h * 3 / 4))"; do
            xdotool mousemove --window "$WID" $point
            shot_until "${pic}_on" '[ "$(monster_plate "$1")" -gt 20 ]' 2 && break
            point=
        done
        [ -n "$point" ] || { echo "no monster named under the pointer round ${x},${y} (try $try)"; continue; }
        kills_past "$killed" "$before" && return 0
        echo "monster $key named under the pointer at ${point/ /,} (try $try)"
        blows=$(dev_count "$blow") first=$(dev_count "$blow")
        # Held until the first blow: a press the client saw only with its release, or in a tick the
        # hero could not act in, would be lost.
        xdotool keydown shift
        xdotool mousedown 1
        wait_until 'kills_past "$killed" "$before" || [ "$(dev_count "$blow")" -gt "$blows" ]' 3 || true
        xdotool mouseup 1
        xdotool keyup shift
        blows=$(dev_count "$blow")
        xdotool mousemove --window "$WID" 400 20
        # The blows go on while the attack holds (up to 300); a pause in them (the client lost the
        # monster) aims again.
        struck=0
        while [ "$struck" -lt 300 ] && wait_until 'kills_past "$killed" "$before" || [ "$(dev_count "$blow")" -gt "$blows" ]' 4; do
            kills_past "$killed" "$before" && { echo "monster $key killed, $(($(dev_count "$blow") - first)) blows after the press"; return 0; }
            blows=$(dev_count "$blow") struck=$((struck + 1))
        done
    done
    kills_past "$killed" "$before" && return 0
    keep_logs
    [ "$drawn" = 1 ] || fail "monster $key is not drawn"
    fail "monster $key was not killed by clicks"
}

# The fourth quick slot of the 800 x 600 window (the interface's 640 x 480 layout times 1.25): 20 x 20
# at (124, 443), and its count at (144, 457).
R_SLOT=46x36+155+550
# Ctrl+R over the new hero's healing draught in the open inventory (bag cell 1, the starting blade
# covering cells 0, 8 and 16; the grid at (465, 200), 20 units a cell) puts the healing potions on the
# R slot: the picture $2 shows them where the picture $1 had none.
bind_draught_to_r() {
    local exit=45x36+572+486 bound
    xdotool key i
    shot_until inventory '[ "$(ink_in inventory "$exit")" -gt 15 ]' || { keep_logs; fail "the inventory did not open"; }
    xdotool mousemove --window "$WID" 619 262
    sleep 0.4
    xdotool keydown ctrl
    sleep 0.2
    xdotool keydown r
    sleep 0.2
    xdotool keyup r
    sleep 0.2
    xdotool keyup ctrl
    xdotool key i
    xdotool mousemove --window "$WID" 400 20
    shot_until "$2" '[ "$(region_change "$1" "$2" "$R_SLOT")" -gt 30 ]' 10 || true
    bound=$(region_change "$1" "$2" "$R_SLOT")
    echo "the R slot changed by $bound pixels with the binding"
    [ "$bound" -gt 30 ] || { keep_logs; fail "Ctrl+R over the draught put nothing on the R slot"; }
}

# Casting the skills the dev server gives a class (Data/Server/class_skills.txt), beside the monster
# of key 0200 that a script's spawn row puts two tiles east of the hero's place.
# With the client closed and the dev server stopped: the dev server gives base class $1 the skills
# $2 (blank-separated, none when empty), the first the hero's selected one; the hero NAME enters as
# that class at level $3 at 150,125 of world SKILL_WORLD (0 by default; its row y SKILL_ROW, 125 by
# default), or on the tile x $5 of that row (the picture $4 on entering).
enter_with_skill() {
    local skill x=${5:-150} y=${SKILL_ROW:-125}
    for skill in $2; do printf '%s\t%s\n' "$1" "$skill"; done >"$WORK/run/Data/Server/class_skills.txt"
    store_sql 'UPDATE characters SET class = ? WHERE name = ?' $(($1 << 5)) "$NAME"
    store_level_zen "$NAME" "$3" 0 || fail "no $NAME to raise"
    store_place "$NAME" "${SKILL_WORLD:-0}" "$x" "$y" 3 || fail "no $NAME in the store to place"
    start_devserver
    start_and_log_in
    enter_world "$4"
    dev_has "^# world: $NAME enters world ${SKILL_WORLD:-0} at $x,$y\$" || { keep_logs; fail "$NAME did not enter where its place was written"; }
    xdotool mousemove --window "$WID" 400 20
}
# The effect, particle and ribbon lines of the reach log after line $1, each once, on one line.
made_since() { tail -n "+$(($1 + 1))" "$VASK_REACH_LOG" | grep '^\(effect\|particle\|ribbon\) ' | sort -u | tr '\n' ' '; }
reach_lines() { wc -l <"$VASK_REACH_LOG" 2>/dev/null || echo 0; }
# Whether the reach log's lines after line $1 name (kind $2, type $3) of any sub-type.
# Read by awk itself: a grep -q behind a pipe ends the writer by SIGPIPE on a long log, which pipefail
# reads as not made.
made_type_since() {
    awk -v from="$1" -v key="$2 $3 " 'NR > from && index($0, key) == 1 { found = 1; exit } END { exit !found }' \
        "$VASK_REACH_LOG" 2>/dev/null
}
# Whether the reach log's lines after line $1 hold a whole line matching the pattern $2 (dots, [0-9]*).
made_match_since() {
    awk -v from="$1" -v re="^$2\$" 'NR > from && $0 ~ re { found = 1; exit } END { exit !found }' \
        "$VASK_REACH_LOG" 2>/dev/null
}
# The wanted types ("kind:type" words after the first) not yet made since line $1.
missing_since() {
    local from=$1 w out=""
    shift
    for w in "$@"; do made_type_since "$from" "${w%:*}" "${w#*:}" || out="$out $w"; done
    echo "${out# }"
}
# The saved options that put the skills $@ on the hot keys 1, 2, ... (ten keys, FFFF for none; then
# automatic attack on and no item keys).
keys_block() {
    local block=FFFF n=1 skill
    for skill in "$@"; do block+=$(printf '%04X' "$skill") n=$((n + 1)); done
    while [ "$n" -lt 10 ]; do block+=FFFF n=$((n + 1)); done
    echo "${block}09FFFFFF00FF00000000"
}
# Right clicks on the monster, where a fresh picture shows it, until the condition $2 holds (for
# $1 = the count it reads before the first click); false when $3 (8) tries did not make it.
click_monster_until() {
    local try mx my
    for try in $(seq 1 "${3:-8}"); do
        shot "aim_$try"
        read -r mx my < <(creature_centre "aim_$try")
        [ "$mx" != none ] || { keep_logs; fail "no monster in the picture"; }
        right_click_at "$mx" "$my"
        xdotool mousemove --window "$WID" 400 20
        wait_until "$2" 4 "" "$1" && return 0
    done
    return 1
}
# Right clicks on the monster until the dev server logs one more line matching $1 than it held before.
cast_on_monster() {
    CAST_PATTERN=$1 click_monster_until "$(dev_count "$1")" '[ "$(dev_count "$CAST_PATTERN")" -gt "$1" ]'
}

# Right clicks on the monster until the dev server logs one more line matching $1: where a fresh
# picture shows it, or at the window point CASTS_AT where a world's haze hides its colours (the monster
# two tiles east of the hero stands there in every world's view).
casts_on_monster() {
    [ -n "${CASTS_AT:-}" ] || { cast_on_monster "$1"; return; }
    local try before
    before=$(dev_count "$1")
    for try in 1 2 3 4 5 6 7 8; do
        right_click_at $CASTS_AT
        xdotool mousemove --window "$WID" 400 20
        wait_until '[ "$(dev_count "$1")" -gt "$2" ]' 4 "" "$1" "$before" && return 0
    done
    return 1
}
# The hero NAME enters as base class $1 (the picture $2) at level 60 with the skills of the rows after
# them on its hot keys 1, 2, ... and casts each in turn: its key, then right clicks on the monster until
# the dev server logs its request. Each row is the skill, then the reach lines (grep patterns, a dot
# for each blank) that client must make for it; a row of the skill "none" casts nothing and waits for
# what the hero makes as it stands, one of "buff:N" has the operator give the hero buff N for ten
# minutes. CASTS_ON_ENTRY, when set, is run once the hero has entered. The client is closed and the dev
# server stopped after.
casts_of() {
    local class=$1 picture=$2 row skill made key=1 session pattern
    shift 2
    local skills=()
    for row in "$@"; do [[ "${row%% *}" =~ ^(none|buff:.*)$ ]] || skills+=("${row%% *}"); done
    store_sql "INSERT OR REPLACE INTO hero_options (name, block) VALUES (?, X'$(keys_block "${skills[@]}")')" "$NAME"
    session=$(wc -l <"$VASK_REACH_LOG")
    enter_with_skill "$class" "${skills[*]}" 60 "$picture"
    [ -z "${CASTS_ON_ENTRY:-}" ] || eval "$CASTS_ON_ENTRY"
    for row in "$@"; do
        skill=${row%% *}
        if [[ "$skill" == buff:* ]]; then
            echo "buff $NAME ${skill#buff:} 600" >"$DEVCONTROL"
            wait_dev "^# buff: $NAME gets buff ${skill#buff:} for 600 s"
        elif [ "$skill" != none ]; then
            xdotool key "$key"
            key=$((key + 1))
            pattern="^gs C[13] \\(19\\|1E\\|4A\\|4B\\) -- \\[$(printf '%02X %02X' $((skill >> 8)) $((skill & 255))) "
            casts_on_monster "$pattern" ||
                { keep_logs; fail "skill $skill of class $class was not cast: $(grep '^gs C[13] \(19\|1E\|4A\|4B\) ' "$DEVLOG" | tail -3)"; }
        fi
        for made in ${row#* }; do
            wait_until 'made_match_since "$2" "$1"' 15 "" "$made" "$session" ||
                { keep_logs; fail "skill $skill of class $class made no $made: $(tail -n "+$((session + 1))" "$VASK_REACH_LOG" | grep '^\(effect\|particle\|ribbon\) ' | sort -u | tr '\n' ' ')"; }
        done
        shot "${picture}_${skill#buff:}"
        echo "skill $skill of class $class made ${row#* }"
    done
    keep_logs
    close_client
    stop_devserver
}

# The inventory's places, with the window at (450, 0): bag cell $1 as a window point (the grid at
# (15, 200), 20 a cell, eight a row), the equipment slots (x, y, width and height in the window, slot 0
# to 11) and the middle of slot $1 as a window point, the pet slot (8), the exit button, and the
# bottom frame's bag button.
bag_cell() { layout_point $((450 + 15 + 20 * ($1 % 8) + 10)) $((200 + 20 * ($1 / 8) + 10)); }
EQUIPMENT_SLOTS=("15 87 46 66" "135 87 46 66" "75 44 46 46" "75 87 46 66" "75 150 46 46" "15 150 46 46"
    "135 150 46 46" "120 44 61 46" "15 44 46 46" "54 87 28 28" "54 150 28 28" "114 150 28 28")
equipment_slot() {
    local x y w h
    read -r x y w h <<<"${EQUIPMENT_SLOTS[$1]}"
    layout_point $((450 + x + w / 2)) $((y + h / 2))
}
PET_SLOT=$(equipment_slot 8)
INVENTORY_EXIT=45x36+572+486
BAG_BUTTON="704 563"
# The item moves the dev server got.
moves_now() { dev_count '^gs C[13] 24 '; }
# Whether picture $1 shows the inventory: the exit button's label, and the window's own blue beside
# the bag's grid (a world's yellow objects can pass for the label).
inventory_shown() {
    [ "$(ink_in "$1" "$INVENTORY_EXIT")" -gt 15 ] && [ "$(colour_in "$1" 8x300+786+150 44,56,92 6)" -gt 1500 ]
}
# Opens the inventory (picture $1) unless it is open.
open_inventory() {
    local try
    shot "$1"
    for try in 1 2 3; do
        inventory_shown "$1" && break
        click_at $BAG_BUTTON
        shot_until "$1" 'inventory_shown "$1"' 10 && break
    done
    inventory_shown "$1" || { keep_logs; fail "the inventory did not open"; }
}
# Opens the inventory (picture $1) unless it is open, takes the item of bag cell $2 and lays it on the
# pet slot (or the equipment slot $3).
try_pet_slot() {
    open_inventory "$1"
    click_at $(bag_cell "$2")
    client_worked "$CLOCK_TICKS"
    click_at $(equipment_slot "${3:-8}")
    client_worked $((2 * CLOCK_TICKS))
}
# The pet slot (or the equipment slot $4) refuses the item of bag cell $2 (what: $3; picture $1): no move
# is asked, and the item held on the cursor (gone from its cell) goes back into its cell without one.
# The inventory stays open.
pet_slot_refuses() {
    # Named: the last check runs inside shot_until, whose own $1 is its picture.
    local moves cx cy cell gone red opened=$1 slot=${4:-8}
    moves=$(moves_now)
    try_pet_slot "$1" "$2" "$slot"
    [ "$(moves_now)" = "$moves" ] || { keep_logs; fail "$3 went on equipment slot $slot"; }
    read -r cx cy < <(bag_cell "$2")
    cell=24x24+$((cx - 12))+$((cy - 12))
    shot "$1_held"
    red=$(slot_red "$1_held" "$slot")
    echo "red pixels of equipment slot $slot under the held $3: $red, $(slot_red "$1" "$slot") before"
    [ "$red" -gt 1000 ] && [ "$(slot_red "$1" "$slot")" -lt 100 ] ||
        { keep_logs; fail "equipment slot $slot is not red under the $3"; }
    gone=$(region_change "$1" "$1_held" "$cell")
    echo "changed pixels of the cell the $3 was taken from: $gone"
    [ "$gone" -gt 40 ] || { keep_logs; fail "the $3 was not taken from its cell ($gone pixels changed)"; }
    click_at $(bag_cell "$2")
    client_worked "$CLOCK_TICKS"
    [ "$(moves_now)" = "$moves" ] || { keep_logs; fail "the refused $3 was moved"; }
    xdotool mousemove --window "$WID" $BAG_BUTTON
    shot_until "$1_back" '[ "$(region_change "$opened" "$1" "$cell")" -lt 20 ]' 10 ||
        { keep_logs; fail "the $3 is not back in its cell"; }
}

# Pixels of the pet slot (or the equipment slot $2) in picture $1 that the red of a refusing slot tints
# (its well's blue turned red): the inside of its active area (for the pet slot 467,45 of the interface,
# 40 x 40), the held item in its middle.
slot_red() {
    local x y w h
    read -r x y w h <<<"${EQUIPMENT_SLOTS[${2:-8}]}"
    convert "$KEEP/$1.png" -crop $(((w - 6) * 5 / 4))x$(((h - 6) * 5 / 4))+$(((450 + x + 2) * 5 / 4 + 1))+$(((y + 1) * 5 / 4)) \
        +repage -fx 'u.r > u.g + 0.2 && u.r > u.b + 0.2 ? 1 : 0' -channel R -separate -format '%[fx:int(mean*w*h)]' info:
}

# The move window, a dark panel of 150 x 348 interface pixels in the top-left corner: the dark pixels
# (below 12% grey) of region $2 of picture $1, and the region it covers.
dark_in() { convert "$KEEP/$1.png" -crop "$2" +repage -colorspace Gray -threshold 12% -negate -format '%[fx:int(mean*w*h)]' info:; }
MOVE_WINDOW=170x400+10+30
# The move list (M) takes the hero $NAME to the destination of row $1 (0 first: interface y 39 + 12 a
# row, the names centred at x 30): the dev server sends it through gate $2 to world $3, and the client
# loads the world and says the move is done. Picture $4 shows the open list.
move_by_list() {
    local moves dones
    moves=$(dev_count '^gs C1 8E 02 ')
    dones=$(dev_count '^gs C1 F3 12')
    xdotool key m
    shot_until "$4" '[ "$(dark_in "$1" "$MOVE_WINDOW")" -gt 50000 ]' 10 || { keep_logs; fail "M did not open the move window"; }
    click_at $(layout_point 40 $((45 + 12 * $1)))
    wait_dev_more '^gs C1 8E 02 ' "$moves"
    wait_dev "^# world: $NAME goes through gate $2 to world $3 at "
    wait_dev_more '^gs C1 F3 12' "$dones"
}

# The tile character $1 last stood on, as the dev server logged it: "X Y".
stood_at() { grep "^# world: $1 \(stands\|enters world [0-9]* \) at " "$DEVLOG" | tail -1 | sed 's/.* at \([0-9]*\),\([0-9]*\)$/\1 \2/'; }
# Whether characters $1 and $2 stand on tiles side by side (or one tile).
stand_beside() {
    local ax ay bx by
    read -r ax ay < <(stood_at "$1")
    read -r bx by < <(stood_at "$2")
    [ -n "$ax" ] && [ -n "$bx" ] && [ $((ax - bx)) -ge -1 ] && [ $((ax - bx)) -le 1 ] && [ $((ay - by)) -ge -1 ] &&
        [ $((ay - by)) -le 1 ]
}
# The client asks a player only of one on a tile beside the hero's ("/union", "/duelstart"). A click
# that ended a fight or closed a box can walk the hero $1 a tile or two on: then he walks back, by a
# click on the ground at the feet of the other's figure (pictures $3), until he stands beside $2. A
# click there can meet the figure itself and leave the hero two tiles off; the later clicks take the
# ground a third of the way from the other's feet towards the hero's (HERO_FEET), the tile beside him.
HERO_FEET="400 262"
walk_beside() {
    local box BW BH BX BY fx fy hx hy try=0
    read -r hx hy <<<"$HERO_FEET"
    wait_walk_over "$1"
    for try in 0 1 2 3; do
        stand_beside "$1" "$2" && return 0
        echo "$1 stands at $(stood_at "$1"), $2 at $(stood_at "$2"): not beside him"
        shot "$3"
        box=$(largest_player_box "$3")
        [ -n "$box" ] || continue
        IFS='x+' read -r BW BH BX BY <<<"$box"
        fx=$((BX + BW / 2)) fy=$((BY + BH - 10))
        [ "$try" -eq 0 ] || fx=$((fx + (hx - fx) / 3)) fy=$((fy + (hy - fy) / 3))
        click_ground "$WID" "$fx" "$fy" "$1" || true
        wait_walk_over "$1"
    done
    stand_beside "$1" "$2"
}

# The skill box's popup of the hero's skills opens (a click on the box); over its entry $1 (the skills
# in the order of their slots: 0 over the box, then one place left, one right, two left, ...), once
# its tooltip shows, a click chooses the skill, the cursor moving off at once, as a quick hand does.
choose_skill() {
    local x=$((501 + ($1 % 2 ? -40 * ($1 / 2 + 1) : 40 * ($1 / 2)))) tip
    tip=360x250+$((x - 120))+280
    shot skills_closed
    click_at 501 562
    shot_until skills_open '[ "$(region_change skills_closed skills_open 120x50+420+486)" -gt 500 ]' 10 ||
        { keep_logs; fail "the skill box's popup did not open"; }
    xdotool mousemove --window "$WID" "$x" 511
    shot_until skill_hovered '[ "$(region_change skills_open skill_hovered "$tip")" -gt 1500 ]' 10 ||
        { keep_logs; fail "no tooltip over the popup's entry $1"; }
    click_at "$x" 511
    xdotool mousemove --window "$WID" 400 20
}
