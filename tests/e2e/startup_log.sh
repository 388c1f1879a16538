#!/usr/bin/env bash
# The client starts under X, shows its window and closes in order: the log header and progress lines,
# the settings written back, no account in the log; without a readable Main.bmd it fails at once.
set -euo pipefail

BUILD=$(cd "$1" && pwd)
RUN=$BUILD/run
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$RUN/Data/Local/Main.bmd" ] || fail "no sample data in $RUN (run: datakit build $RUN)"
[ -n "${DISPLAY:-}" ] || fail "no DISPLAY (run under xvfb-run)"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export VASK_HEADLESS=1
SUPP=$(cd "$(dirname "$0")/.." && pwd)/lsan.supp
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$SUPP:print_suppressions=0}

# A fresh copy of the run folder and a fresh settings store for one start.
fresh_run() {
    rm -rf "$WORK/run" "$WORK/config"
    mkdir -p "$WORK/run" "$WORK/config/vask"
    cp -rL "$RUN/Data" "$WORK/run/"
    ln -s "$BUILD/vask-client" "$WORK/run/vask-client"
    export XDG_CONFIG_HOME=$WORK/config
}

# ---- a normal start and close ----
fresh_run
ACCOUNT=hero7acct
HEX=$(printf '%s' "$ACCOUNT" | od -An -tx1 | tr -s ' ' ',' | sed 's/^,//;s/,$//')
printf '[HKEY_CURRENT_USER\\SOFTWARE\\Orvex\\Config]\nID=hex(1):%s\n' "$HEX" >"$XDG_CONFIG_HOME/vask/registry.ini"

cd "$WORK/run"
./vask-client /u127.0.0.2 /p44405 >"$WORK/stdout.txt" 2>"$WORK/stderr.txt" &
PID=$!
WID=""
for _ in $(seq 1 100); do
    WID=$(xdotool search --onlyvisible --name 'orvex' 2>/dev/null | head -1 || true)
    [ -n "$WID" ] && break
    kill -0 "$PID" 2>/dev/null || { cat "$WORK/stderr.txt" >&2; fail "client ended before its window appeared"; }
    sleep 0.2
done
[ -n "$WID" ] || { kill -KILL "$PID"; fail "no window within 20 s"; }
# Let a few frames run, then ask the window to close (the client maps SIGTERM to a close request).
sleep 1
kill -TERM "$PID"
RC=0
for _ in $(seq 1 100); do kill -0 "$PID" 2>/dev/null || break; sleep 0.2; done
kill -0 "$PID" 2>/dev/null && { kill -KILL "$PID"; fail "client did not close within 20 s"; }
wait "$PID" || RC=$?
[ "$RC" -eq 0 ] || { cat "$WORK/stderr.txt" >&2; fail "exit code $RC after a normal close"; }

LOG=$WORK/run/VaskError.log
[ -f "$LOG" ] || fail "no VaskError.log"
# Every line but the closing "Destroy" ends in CR LF.
[ "$(grep -c $'\r$' "$LOG")" -eq "$(($(grep -c '' "$LOG") - 1))" ] || fail "lines without CR LF"

VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
IFS=. read -r MAJ MIN BLD REV <<<"$VERSION"
BLD=${BLD:-0}; REV=${REV:-0}
TEXT=$(printf '%d.%02d' "$MAJ" "$MIN")
[ "$BLD" -gt 0 ] && TEXT="$TEXT$(printf "\\$(printf '%03o' $((97 + BLD - 1)))")"
SEP=$(printf -- '-%.0s' $(seq 1 85))

mapfile -t L < <(tr -d '\r' <"$LOG")
[ "${L[0]}" = "" ] || fail "log does not start with a blank line"
[ "${L[1]}" = "###### Log Begin ######" ] || fail "line 2: ${L[1]}"
[ "${L[2]}" = "$SEP" ] || fail "line 3 is not the separator"
[ "${L[3]}" = "Vask online $TEXT (Eng) executed. ($MAJ.$MIN.$BLD.$REV)" ] || fail "version line: ${L[3]}"
[[ "${L[4]}" =~ ^[\ 0-9]{4}/[0-9]{2}/[0-9]{2}\ [0-9]{2}:[0-9]{2}$ ]] || fail "time line: ${L[4]}"
[ "${L[5]}" = "$SEP" ] || fail "line 6 is not the separator"
[ "${L[6]}" = "<System information>" ] || fail "line 7: ${L[6]}"
[[ "${L[7]}" == OS$' \t\t\t: '* ]] || fail "OS line: ${L[7]}"
[[ "${L[8]}" == CPU$' \t\t\t: '* ]] || fail "CPU line: ${L[8]}"
[[ "${L[9]}" =~ ^RAM\ $'\t\t\t'\:\ [0-9]+MB$ ]] || fail "RAM line: ${L[9]}"
[ "${L[10]}" = "$SEP" ] || fail "line 11 is not the separator"
[[ "${L[11]}" == Direct-X$' \t\t: Direct-X '* ]] || fail "Direct-X line: ${L[11]}"
[ "${L[12]}" = "$SEP" ] || fail "line 13 is not the separator"

# The progress lines, in start-up order.
EXPECTED=("> To read config.ini." "> Enum display settings." "> Screen size = 800 x 600." \
          "> Start window success." "> OpenGL init success." "> First Load Files OK." "> Loading ok.")
mapfile -t P < <(printf '%s\n' "${L[@]}" | grep '^> ')
for i in "${!EXPECTED[@]}"; do
    [ "${P[$i]:-}" = "${EXPECTED[$i]}" ] || fail "progress line $((i + 1)): '${P[$i]:-}' instead of '${EXPECTED[$i]}'"
done
grep -q "^Destroy" <(tail -c 7 "$LOG") || fail "log does not end with Destroy"
grep -q "$ACCOUNT" "$LOG" && fail "the account name reached the log"

grep -q '^VolumeLevel=' "$XDG_CONFIG_HOME/vask/registry.ini" || fail "VolumeLevel not written"
grep -q '^HealthBar=1' "$WORK/run/config.ini" || fail "HealthBar not written to config.ini"

# ---- Main.bmd missing, then too short: logged, no window, non-zero exit ----
for variant in missing short; do
    fresh_run
    if [ "$variant" = missing ]; then rm "$WORK/run/Data/Local/Main.bmd"; else head -c 100 "$RUN/Data/Local/Main.bmd" >"$WORK/run/Data/Local/Main.bmd"; fi
    cd "$WORK/run"
    RC=0
    timeout 60 ./vask-client >/dev/null 2>&1 || RC=$?
    [ "$RC" -ne 0 ] || fail "Main.bmd $variant: exit code 0"
    [ "$RC" -ne 124 ] || fail "Main.bmd $variant: client did not end"
    grep -q $'Main.bmd read error\r' VaskError.log || fail "Main.bmd $variant: no read error in the log"
    grep -q 'Start window success' VaskError.log && fail "Main.bmd $variant: a window was made"
done
echo "startup_log: ok"
