#!/usr/bin/env bash
# A new player's first characters, through the X server: log in with an empty account, make two
# characters (the creation window opens by itself, then Create on the selection bar), click the second
# one on the stage and press Enter: the dev server's join names the second character. A click on a
# character right after the creation windows closed must choose it, not wait for another scene.
# Pictures in the build folder's e2e_output/character_pick.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
start_devserver
KEEP=$BUILD/e2e_output/character_pick
rm -rf "$KEEP"
mkdir -p "$KEEP"

read_sample_account
start_and_log_in
log_has '^\[ReceiveList Count 0 ' || fail "the first list was not empty"
make_character Firstling 0
at 49 541  # Create on the selection bar
make_character Secondwood 1
shot two
# The stage's second place (slot 1) stands right of the first, its body around 288,400 of the window;
# the chosen character's white ground light lies below it. The click on its body, then Enter.
at 288 400
shot_until picked '[ "$(bright_in picked 120x60+228+440)" -gt 0 ]' 5 || true
enter_world entered
NAME=$(entered_name)
echo "the character that entered: $NAME"
[ "$NAME" = Secondwood ] || { keep_logs; fail "the click on the second character chose $NAME"; }
close_client
echo "character_pick: ok"
