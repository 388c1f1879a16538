#!/usr/bin/env bash
# A damaged data file ends the client with one message box and exit code 1: a table read at start-up
# (Item.bmd) and a terrain file of the login world (its attributes), each with one byte changed, a packet
# key file missing or refused, and a player skeleton that carries meshes (the start-up loading still runs
# to its end). Where the system's box cannot stand, the client shows the box in a window of its own.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work

# Flips every bit of one byte of a file in place.
flip_byte() {
    local file=$1 offset=$2 byte
    byte=$(od -An -tu1 -j "$offset" -N1 "$file" | tr -d ' ')
    printf "\\$(printf '%03o' $((byte ^ 255)))" | dd of="$file" bs=1 seek="$offset" conv=notrunc status=none
}

# The text of a numbered line of the sample texts (the attribute check shows line 11).
sample_text() {
    awk -F'\t' -v n="$1" '$1 == n { print $2; exit }' "$(dirname "$0")/../../tools/datakit/sample/texts.txt"
}

# The player skeleton of a sample set whose source table shapes it as a body with meshes.
SKELETON_DIR=$WORK/skeleton_sample
cp -r "$(dirname "$0")/../../tools/datakit/sample" "$SKELETON_DIR"
sed -i 's/^\(Data\\Player\\\tSFarmor1.bmd\t\)skeleton\t/\1figure\t/' "$SKELETON_DIR/models.txt"
grep -q "SFarmor1.bmd	figure	284" "$SKELETON_DIR/models.txt" || fail "the skeleton row was not changed"
"$BUILD/datakit" build "$WORK/skeleton_run" "$SKELETON_DIR" >/dev/null || fail "datakit could not write the skeleton set"
SKELETON=$("$BUILD/datakit" dump "$WORK/skeleton_run/Data/Player/SFarmor1.bmd")
[[ "$SKELETON" == *" 7 meshes, "*" 284 actions"* ]] || fail "no meshes in the test skeleton"

# Puts the skeleton with meshes in place of the sample one.
meshed_skeleton() { cp "$WORK/skeleton_run/Data/Player/SFarmor1.bmd" "$WORK/run/Data/Player/SFarmor1.bmd"; }
# Flips every bit of the byte at an offset of a file of the run folder.
damage() { flip_byte "$WORK/run/$1" "$2"; }
# Takes a file of the run folder away.
remove() { rm "$WORK/run/$1"; }

# how to spoil the run folder, the one message box expected, the log line when it differs from the box
CASES=(
    "damage Data/Local/Item.bmd 1000|Data\\Local\\Item.bmd - File corrupted."
    "damage Data/World74/EncTerrain74.att 0|$(sample_text 11)"
    "meshed_skeleton|Player.bmd file error!!!|Player.bmd file error."
    "remove Data/Enc1.dat|Data\\Enc1.dat - File not exist."
    "damage Data/Dec2.dat 0|Data\\Dec2.dat - File corrupted."
)

for entry in "${CASES[@]}"; do
    IFS='|' read -r PREPARE MESSAGE LOGTEXT <<<"$entry"
    LOGTEXT=${LOGTEXT:-$MESSAGE}
    FILE=${PREPARE#* }
    [ -n "$MESSAGE" ] || fail "no expected message for $FILE"
    fresh_run
    $PREPARE
    cd "$WORK/run"
    RC=0
    # No server is needed: the damage is found before or while the login world loads.
    timeout 60 ./vask-client "/u127.0.0.$((100 + RANDOM % 100))" "/p$((42000 + RANDOM % 2000))" \
        >"$WORK/stdout.txt" 2>"$WORK/stderr.txt" || RC=$?
    [ "$RC" -ne 124 ] || fail "$FILE: the client did not end within 60 s"
    [ "$RC" -eq 1 ] || { cat "$WORK/stderr.txt" >&2; fail "$FILE: exit code $RC instead of 1"; }

    BOXES=$(grep -c '^\[message box\]' "$WORK/stderr.txt" || true)
    [ "$BOXES" -eq 1 ] || { grep '^\[message box\]' "$WORK/stderr.txt" >&2; fail "$FILE: $BOXES message boxes instead of one"; }
    grep -qxF "[message box] : $MESSAGE" "$WORK/stderr.txt" ||
        { grep '^\[message box\]' "$WORK/stderr.txt" >&2; fail "$FILE: the box does not say '$MESSAGE'"; }
    log_has -F "$LOGTEXT" || fail "$FILE: the message is not in the log"
    # The teardown ran to its end.
    grep -q "^Destroy" <(tail -c 7 VaskError.log) || fail "$FILE: the log does not end with Destroy"
    echo "fatal_data_exit: $FILE -> exit 1, '$MESSAGE'"
done
# A player's display: no headless answer. The missing item table's box stands on a display without the
# core X fonts SDL's own box draws with (an X server of its own with only its built-in fonts), so the
# client draws it in a window of its own: the text in the window, and Return closes it with exit code 1.
KEEP=$BUILD/e2e_output/fatal_data_exit
rm -rf "$KEEP"
mkdir -p "$KEEP"
fresh_run
remove Data/Local/Item.bmd
FIFO=$WORK/displayfd
mkfifo "$FIFO"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset -fp built-ins 3>"$FIFO" >/dev/null 2>&1 &
BARE_X=$!
# The X server of its own ends with the script, whatever way it ends.
trap 'kill_own -TERM "$BARE_X"; end_work' EXIT
read -r -t 20 BARE_DISPLAY <"$FIFO" || fail "the X server without fonts did not start"
cd "$WORK/run"
DISPLAY=":$BARE_DISPLAY" VASK_HEADLESS=0 ./vask-client "/u127.0.0.$((100 + RANDOM % 100))" "/p$((42000 + RANDOM % 2000))" \
    >"$WORK/stdout.txt" 2>"$WORK/stderr.txt" &
CLIENT=$!
# The client's window that is not its main window (whose title names the game's site).
box_window() {
    local w
    BOX=""
    for w in $(DISPLAY=":$BARE_DISPLAY" xdotool search --onlyvisible --pid "$CLIENT" 2>/dev/null || true); do
        DISPLAY=":$BARE_DISPLAY" xdotool getwindowname "$w" 2>/dev/null | grep -q orvex || BOX=$w
    done
}
wait_until 'box_window; [ -n "$BOX" ] || ! kill -0 "$CLIENT" 2>/dev/null' 60 "no box window"
[ -n "$BOX" ] || { cat "$WORK/stderr.txt" >&2; kill_own -KILL "$BARE_X"; fail "the client ended without showing its box"; }
sleep 0.5
DISPLAY=":$BARE_DISPLAY" import -window "$BOX" "$KEEP/own_box.png"
INK=$(convert "$KEEP/own_box.png" -fx "u.r > 0.9 && u.g > 0.9 && u.b > 0.9 ? 1 : 0" -channel R -separate -format '%[fx:int(mean*w*h)]' info:)
echo "fatal_data_exit: the client's own box shows $INK pixels of text"
[ "$INK" -gt 150 ] || { kill_own -KILL "$BARE_X"; fail "the client's own box shows no text ($INK pixels)"; }
DISPLAY=":$BARE_DISPLAY" xdotool windowfocus --sync "$BOX" key Return
wait_until '! kill -0 "$CLIENT" 2>/dev/null' 20 "the client did not end after its box was closed"
RC=0
wait "$CLIENT" || RC=$?
CLIENT=""
kill_own -TERM "$BARE_X"
[ "$RC" -eq 1 ] || { cat "$WORK/stderr.txt" >&2; fail "after its own box: exit code $RC instead of 1"; }
grep -qxF '[message box] : Data\Local\Item.bmd - File not exist.' "$WORK/stderr.txt" ||
    { cat "$WORK/stderr.txt" >&2; fail "the terminal was not told of the missing file too"; }
echo "fatal_data_exit: a missing item table -> the client's own box, exit 1"

# Started from another folder, the client ends with exit code 1 and says on the terminal where to start it.
fresh_run
mkdir -p "$WORK/elsewhere"
cd "$WORK/elsewhere"
RC=0
timeout 60 "$WORK/run/vask-client" >"$WORK/stdout.txt" 2>"$WORK/stderr.txt" || RC=$?
[ "$RC" -eq 1 ] || { cat "$WORK/stderr.txt" >&2; fail "outside the run folder: exit code $RC instead of 1"; }
grep -q "start the client from its run folder" "$WORK/stderr.txt" ||
    { cat "$WORK/stderr.txt" >&2; fail "outside the run folder: nothing said on the terminal"; }
echo "fatal_data_exit: started elsewhere -> exit 1, said on the terminal"
echo "fatal_data_exit: ok"
