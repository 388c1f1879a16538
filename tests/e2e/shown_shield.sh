#!/usr/bin/env bash
# The game server shows a shield on a hero (C1 48, effect kind 17): the operator's line has the dev server
# send it, and the hero's client raises the shield (effect 393) with its inner shell (394) round him.
# Pictures in the build folder's e2e_output/shown_shield.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/shown_shield
rm -rf "$KEEP"
mkdir -p "$KEEP"
only_spawns
start_devserver
read_sample_account
start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then make_character Warden 0; fi
NAME=$(stored_characters "$ACCOUNT" | head -1)
store_place "$NAME" 0 150 125 3 || fail "no $NAME in the store to place"
enter_world entered
xdotool mousemove --window "$WID" 400 20
echo "effect $NAME 17" >"$DEVCONTROL"
wait_dev "^# effect: $NAME is shown effect 17"
wait_until 'made_type_since "$REACH_START" effect 393 && made_type_since "$REACH_START" effect 394' 20 ||
    { keep_logs; fail "no shield (effects 393 and 394) on $NAME"; }
shot shield
keep_logs
close_client
echo "shown_shield: ok"
