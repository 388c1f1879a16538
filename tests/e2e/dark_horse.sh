#!/usr/bin/env bash
# The dark lord rides its dark horse (13,4 in the pet slot) off the town's safe ground beside a monster
# that never strikes back: the charge (62) on its hot key, a right click on the monster casts it; the
# rider charges, the horse under him rears through its own charge, and past its 8th frame the ground
# bursts in stones round it (effects 331 and 332). Pictures in the build folder's e2e_output/dark_horse.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/dark_horse
rm -rf "$KEEP"
mkdir -p "$KEEP"

# A monster two tiles east, which never strikes back.
printf '0\t0\t152\t125\t3\t600\t0\n' >"$WORK/run/Data/Server/spawns.txt"
printf '0\t2\t30000\t1\t2\t1\t0\t5000\t30\t12\t0\t0\t0\t0\n' >"$WORK/run/Data/Server/monsters.txt"
start_devserver
log_in_first_character Horsemark
close_client
stop_devserver
# A blade in the right hand, the horse in the pet slot.
store_sql 'DELETE FROM items WHERE owner = ? AND place IN (0, 8)' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 0, 0, 0, 30)' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 8, 6660, 0, 255)' "$NAME"
casts_of 4 horse "62 effect.331.0 effect.332.0"
no_unloaded_pictures
echo "dark_horse: ok"
