#!/usr/bin/env bash
# The characters of an account as a player makes them, through the X server: log in, make one
# character of each class the account's cards allow (the creation window opens by itself for an empty
# account, the chosen class's figure in its view), see them with their name balloons, delete one with
# the account's delete code, then start the dev server and the client again and find the other four
# still there. The pictures of the empty account, the class-0 figure, the five, the deletion and the
# four after the restart are kept in the build folder's e2e_output/character_roster.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
start_devserver
KEEP=$BUILD/e2e_output/character_roster
rm -rf "$KEEP"
mkdir -p "$KEEP"

read_sample_account
[ -n "$CODE" ] || fail "no sample account with a delete code in $SAMPLE_ACCOUNTS"

start_and_log_in
# The chosen class's figure stands in the window's 3D view, above the name box: the sample figures
# are each in a colour of their own (hue from 0 to 1: class 1 blue, class 0 pink).
figure_pixels() {
    convert "$KEEP/$1.png" -crop 410x317+173+97 +repage -colorspace HSL \
        -channel R -fx "u.r > $2 && u.r < $3 && u.g > 0.4 && u.b > 0.15 ? 1 : 0" -separate -format '%[fx:int(mean*w*h)]' info:
}
# An empty account: the creation window is open by itself, its cover over the scene; its figure is
# drawn some frames after the window.
log_has '^\[ReceiveList Count 0 ' || fail "the first list was not empty"
shot_until empty '[ "$(figure_pixels empty 0.55 0.66)" -gt 4000 ]' || true
FIGURE=$(figure_pixels empty 0.55 0.66)
echo "pixels of the class-1 figure in the creation window: $FIGURE"
[ "$FIGURE" -gt 4000 ] || fail "the creation window shows no class-1 figure"
at 573 $((97 + ${CLASS_ROW[0]} + 13))
shot_until class0 '[ "$(figure_pixels class0 0.85 0.95)" -gt 4000 ]' || true
FIGURE=$(figure_pixels class0 0.85 0.95)
echo "pixels of the class-0 figure in the creation window: $FIGURE"
[ "$FIGURE" -gt 4000 ] || fail "the creation window shows no class-0 figure"
[ "$(figure_pixels class0 0.55 0.66)" -lt 400 ] || fail "the class-1 figure stays after choosing class 0"

# The cards of the dev server's accounts allow classes 4 and 6 besides 0, 1 and 2.
NAMES=(Ashgrove Bramble Cinderly Dovetail Emberly)
CLASSES=(0 1 2 4 6)
make_character "${NAMES[0]}" "${CLASSES[0]}"
for i in 1 2 3 4; do
    at 49 541  # Create on the selection bar
    make_character "${NAMES[$i]}" "${CLASSES[$i]}"
done
shot_until five '[ "$(bright_in five 800x420+0+60)" -gt 200 ]' || true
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
STORED=$(stored_characters "$ACCOUNT") || fail "the store cannot be read"
for name in "${NAMES[@]:1}"; do grep -qx "$name" <<<"$STORED" || fail "$name is missing"; done
grep -qx "${NAMES[0]}" <<<"$STORED" && fail "the deleted character came back"
close_client
echo "character_roster: ok"
