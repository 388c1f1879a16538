#!/usr/bin/env bash
# The wolf mount (13,37) in the hero's pet slot: the wolf the hero rides walks and runs under him off the
# town's safe ground, and its paws flash as they strike the ground (effect 389, its glints off the wolf's
# bones 22 to 44; effect 388, its glow, as it is drawn). The dev server logs the walk; the client's
# reach log names the effects. Pictures in the build folder's e2e_output/wolf_mount.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/wolf_mount
rm -rf "$KEEP"
mkdir -p "$KEEP"
only_spawns
start_devserver
log_in_first_character Wolfrider
close_client
# The wolf (wire slot 8, the pet slot), of no excellent option: the red one.
store_sql 'DELETE FROM items WHERE owner = ? AND place = 8' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 8, 6693, 0, 255)' "$NAME"
store_place "$NAME" 0 150 125 3 || fail "no character $NAME to place"
start_and_log_in
enter_world town
MARK=$(reach_lines)

# Walks east and back west over the open field until the wolf has flashed.
walks=0
while ! made_type_since "$MARK" effect 389; do
    walks=$((walks + 1))
    [ "$walks" -le 6 ] || { keep_logs; fail "the wolf never flashed: $(made_since "$MARK")"; }
    if [ $((walks % 2)) = 1 ]; then click_ground "$WID" 700 300 "$NAME"; else click_ground "$WID" 100 300 "$NAME"; fi
    wait_walk_over "$NAME"
done
made_type_since "$REACH_START" effect 388 || { keep_logs; fail "the wolf has no glow (effect 388)"; }
shot wolf
echo "the wolf after $walks walks: $(made_since "$MARK")"
keep_logs
close_client
no_unloaded_pictures
echo "wolf_mount: ok"
