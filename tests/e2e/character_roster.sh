#!/usr/bin/env bash
# The characters of an account as a player makes them, through the X server: log in, make one
# character of each class the account's cards allow (the creation window opens by itself for an empty
# account), see them with their name balloons, delete one with the account's delete code, then start
# the dev server and the client again and find the other four still there. The pictures of the empty
# account, the five, the deletion and the four after the restart are kept in the build folder's
# e2e_output/character_roster.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
start_devserver
KEEP=$BUILD/e2e_output/character_roster
rm -rf "$KEEP"
mkdir -p "$KEEP"

read -r ACCOUNT PASSWORD CODE < <(awk -F'\t' '!/^#/ && NF >= 3 { print $1, $2, $3; exit }' "$WORK/run/Data/Server/accounts.txt")
[ -n "$CODE" ] || fail "no sample account with a delete code in accounts.txt"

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

start_and_log_in
# An empty account: the creation window is open by itself, its cover over the scene.
shot empty
log_has '^\[ReceiveList Count 0 ' || fail "the first list was not empty"

# The cards of the dev server's accounts allow classes 4 and 6 besides 0, 1 and 2.
NAMES=(Ashgrove Bramble Cinderly Dovetail Emberly)
CLASSES=(0 1 2 4 6)
make_character "${NAMES[0]}" "${CLASSES[0]}"
for i in 1 2 3 4; do
    at 49 541  # Create on the selection bar
    make_character "${NAMES[$i]}" "${CLASSES[$i]}"
done
shot five
# Five balloons over the stage: their white name lines.
BRIGHT=$(bright_in five 800x420+0+60)
echo "bright pixels over the stage with five characters: $BRIGHT"
[ "$BRIGHT" -gt 200 ] || fail "no name balloons over the stage"

# Delete the first character, which the scene has chosen from the start: the confirmation, the code,
# the wait and the answer.
at 751 541  # Delete
at 349 330  # OK of the confirmation
xdotool type --delay 40 "$CODE"
sleep 0.3
at 460 330  # OK of the code input
wait_dev "deleted ${NAMES[0]}"
shot deleted
at 400 330  # OK of the answer
grep -q "$CODE" "$DEVLOG" && fail "the delete code reached the dev server's log"
grep -q "$CODE" "$WORK/run/VaskError.log" && fail "the delete code reached the client's log"

# Both programs again: the four others are there.
close_client
kill -TERM "$SERVER"
wait "$SERVER" || true
SERVER=""
mv "$DEVLOG" "$WORK/devserver.first.log"  # the new one waits for its own listening line
start_devserver
start_and_log_in
log_has '^\[ReceiveList Count 4 ' || fail "the list after the restart does not hold four characters"
shot again
for name in "${NAMES[@]:1}"; do grep -q "$name" "$WORK/run/Data/Server/characters/$ACCOUNT.txt" || fail "$name is missing"; done
grep -q "${NAMES[0]}" "$WORK/run/Data/Server/characters/$ACCOUNT.txt" && fail "the deleted character came back"
close_client
echo "character_roster: ok"
