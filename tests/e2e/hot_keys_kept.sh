#!/usr/bin/env bash
# Hot keys kept by the server: a new hero binds its healing draught to R from the inventory (Ctrl+R
# over it); the client saves its options and the dev server stores them. The client is closed and
# started again: at the world entry the server sends the options back and the R slot shows the
# draughts again. Pictures in the build folder's e2e_output/hot_keys_kept.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/hot_keys_kept
rm -rf "$KEEP"
mkdir -p "$KEEP"
start_devserver
log_in_with_character Emberwick
enter_world entered
NAME=$(entered_name)

saves=$(dev_count "^# options: $NAME saves its options\$")
bind_draught_to_r entered bound
wait_dev_more "^# options: $NAME saves its options\$" "$saves"
[ -n "$(store_sql 'SELECT hex(block) FROM hero_options WHERE name = ?' "$NAME")" ] ||
    { keep_logs; fail "the store holds no options for $NAME"; }

# A new client: the entry brings the options back, and the R slot shows the draughts as before.
close_client
start_and_log_in
enter_world entered_again
wait_until 'reached_anew game 243 48' 10 "the client did not take the saved options"
shot_until kept '[ "$(region_change entered kept "$R_SLOT")" -gt 30 ]' 10 || true
kept_n=$(region_change entered kept "$R_SLOT")
echo "the R slot differs by $kept_n pixels from an unbound one after the new start"
[ "$kept_n" -gt 30 ] || { keep_logs; fail "the R slot is empty after the new start"; }
[ "$(region_change bound kept "$R_SLOT")" -lt 20 ] || { keep_logs; fail "the R slot shows something else after the new start"; }
log_has 'Strange packet' && { keep_logs; fail "the client logged a strange packet"; }
keep_logs
close_client
echo "hot_keys_kept: ok"
