#!/usr/bin/env bash
# A session on the sample data finds every file it opens: log in, make a character when the account is
# empty, enter the world among the sample monsters and NPCs, walk a few tiles and close; neither the
# client's log nor its output holds a line about a file not found. The one rebinding line of the
# start-up textures (Shiny05 loaded over Shiny04) is the texture registry's and stays. The picture
# after the walk and both logs are kept in the build folder's e2e_output/session_log.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
start_devserver
KEEP=$BUILD/e2e_output/session_log
rm -rf "$KEEP"
mkdir -p "$KEEP"
read_sample_account

start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then
    make_character Quillon 0
fi
enter_world world
NAME=$(entered_name)
dev_has '^# spawns: slot [0-9]* at .* is sent [1-9][0-9]* monsters and NPCs' || { keep_logs; fail "no monsters in view"; }
click_ground "$WID" 560 330 "$NAME"
wait_walk_over "$NAME"
sleep 2
shot walked
close_client
keep_logs
cp "$WORK/stdout.txt" "$WORK/stderr.txt" "$KEEP/"

REBINDING='File not found Data\Effect\Shiny04.jpg (32118)->Data\Effect\Shiny05.jpg'
missing=$(cat "$KEEP/client.log" "$WORK/stdout.txt" "$WORK/stderr.txt" | grep -iE 'not found|cannot find|not exist' |
    grep -vxF "$REBINDING" || true)
[ -z "$missing" ] || fail "files not found in the session:
$missing"
echo "session_log: ok"
