#!/usr/bin/env bash
# The client starts under X, shows its window and closes in order: the log header and progress lines,
# the settings written back, no account in the log; without a readable Main.bmd it fails at once.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work

# ---- a normal start and close ----
fresh_run
ACCOUNT=hero7acct
HEX=$(printf '%s' "$ACCOUNT" | od -An -tx1 | tr -s ' ' ',' | sed 's/^,//;s/,$//')
printf '[HKEY_CURRENT_USER\\SOFTWARE\\Orvex\\Config]\nID=hex(1):%s\n' "$HEX" >"$XDG_CONFIG_HOME/vask/registry.ini"

cd "$WORK/run"
./vask-client /u127.0.0.2 /p44405 >"$WORK/stdout.txt" 2>"$WORK/stderr.txt" &
CLIENT=$!
wait_for_window
# Let a few frames run, then ask the window to close.
client_worked "$CLOCK_TICKS"
close_client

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
# A normal close is no crash: the crash log stays unwritten and the terminal quiet.
[ -e "$WORK/run/Log/crash_log.txt" ] && fail "a normal close wrote $(cat "$WORK/run/Log/crash_log.txt") to the crash log"
[ -s "$WORK/stdout.txt" ] && fail "a normal run printed: $(head -c 200 "$WORK/stdout.txt")"
grep -q "$ACCOUNT" "$LOG" && fail "the account name reached the log"
# The audio libraries keep quiet on the terminal; a missing sound device is one line of the log.
grep -E '^(ALSA lib|AL lib)' "$WORK/stderr.txt" && fail "the audio libraries printed to the terminal"
if grep -q "No sound device" "$LOG"; then
    [ "$(grep -c "No sound device" "$LOG")" -eq 1 ] || fail "the missing sound device is logged more than once"
fi

grep -q '^VolumeLevel=' "$XDG_CONFIG_HOME/vask/registry.ini" || fail "VolumeLevel not written"
grep -q '^HealthBar=1' "$WORK/run/config.ini" || fail "HealthBar not written to config.ini"

# ---- two clients in one run folder: each keeps its own log, nothing of either is lost ----
fresh_run
cd "$WORK/run"
./vask-client /u127.0.0.2 /p44405 >"$WORK/stdout.txt" 2>"$WORK/stderr.txt" &
FIRST=$!
CLIENT=$FIRST wait_until 'grep -q "Start window success" VaskError.log 2>/dev/null' 20 || true
./vask-client /u127.0.0.2 /p44405 >"$WORK/stdout2.txt" 2>"$WORK/stderr2.txt" &
SECOND=$!
CLIENT=$FIRST CLIENT2=$SECOND wait_until 'grep -q "Start window success" VaskError-2.log 2>/dev/null' 20 || true
kill -TERM "$FIRST" "$SECOND"
wait "$FIRST" || fail "the first of two clients ended with $?"
wait "$SECOND" || fail "the second of two clients ended with $?"
for log in VaskError.log VaskError-2.log; do
    [ -f "$log" ] || fail "two clients: no $log"
    [ "$(grep -c "###### Log Begin ######" "$log")" -eq 1 ] || fail "two clients: $log does not hold one run"
    grep -q "Start window success" "$log" || fail "two clients: $log lost its progress lines"
    grep -q "^Destroy" <(tail -c 7 "$log") || fail "two clients: $log does not end with Destroy"
done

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

# ---- No display: the client says so and ends, instead of running on a driver that draws nowhere ----
fresh_run
cd "$WORK/run"
RC=0
env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 ./vask-client >/dev/null 2>"$WORK/stderr-nodisplay.txt" || RC=$?
[ "$RC" -ne 0 ] || fail "no display: exit code 0"
[ "$RC" -ne 124 ] || fail "no display: the client ran on without a window"
grep -q 'DISPLAY' "$WORK/stderr-nodisplay.txt" || fail "no display: standard error does not name DISPLAY"
grep -q 'Start window success' VaskError.log && fail "no display: the log says the window was made"
echo "startup_log: ok"
