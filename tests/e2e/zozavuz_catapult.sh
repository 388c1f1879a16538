#!/usr/bin/env bash
# A ZozAvuz defence's catapult: the hero stands in world 34 beside an attackers' catapult (type 348,
# model 709); the operator starts the defence, and once the battle is on the catapult now and then
# swings and hurls its stone (effect 284). The dev server logs the defence's states; the client's reach
# log names the effect. Pictures in the build folder's e2e_output/zozavuz_catapult.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/zozavuz_catapult
rm -rf "$KEEP"
mkdir -p "$KEEP"

# Nobody but the hero and the catapult three tiles east of him in world 34; the notice lasts a second,
# the battle ten minutes (the script ends long before).
only_spawns $'34\t348\t104\t121\t1\t0\t0'
{ grep '^#' "$WORK/run/Data/Server/zozavuz.txt"; printf 'altars\t22\t1\t600\t30\t20\t6000\n'; } >"$WORK/zozavuz.txt"
mv "$WORK/zozavuz.txt" "$WORK/run/Data/Server/zozavuz.txt"
start_devserver
log_in_first_character Gatewatch
close_client
store_place "$NAME" 34 101 121 3 || fail "no character $NAME to place"
start_and_log_in
enter_world peace
MARK=$(reach_lines)

echo "event altars start" >"$DEVCONTROL"
wait_dev '^# zozavuz: altars gives notice for 1 s'
wait_until 'dev_has "^# zozavuz: altars battle for 600 s"' 40 "the battle did not start"
wait_until 'made_type_since "$MARK" effect 284' 60 "the catapult hurled no stone in the battle: $(made_since "$MARK")"
shot battle
echo "the catapult in the battle: $(made_since "$MARK")"
keep_logs
close_client
no_unloaded_pictures
echo "zozavuz_catapult: ok"
