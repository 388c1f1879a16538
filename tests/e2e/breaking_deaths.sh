#!/usr/bin/env bash
# Bodies that burst into fragments as they fall, killed by a wizard's spark ring: by the first town (0)
# the gate and the stone coffin burst (319 and 320, 317 and 318), the wizard's pet sheds its feathers
# (300) and the operator's shield buff (114) raises its shield over him (554); in the hunting ground
# (31) the fire giant and the poison golem break into stones (367, 352 and 353); in a Durizi Ridazi
# temple (45) the statue glows (particle 32132) and bursts into its fragments (421, 422); in the castle
# siege's world (30) the tower's gate plane floats (360) and the castle gate falls into its parts (356
# to 358). The dev server logs each cast and kill; the client's reach log names the effects. Pictures in
# the build folder's e2e_output/breaking_deaths.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
source "$(dirname "$0")/lib/ring_kills.bash"
KEEP=$BUILD/e2e_output/breaking_deaths
rm -rf "$KEEP"
mkdir -p "$KEEP"

place 0 131 132
place 31 291 293
place 45 380
place 30 277
make_wizard Stonebreak
# The wizard's pet (item 13/65), whose standing flight sheds feathers (300).
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 8, 6721, 0, 255)' "$NAME"

# By the first town: the gate (131, model 671) and the stone coffin (132, model 670); then the shield.
visit 0 150 125 town_gate
wait_made effect 300
ring_until_killed 2
wait_made effect 317 318 319 320
# The bodies' fragments can fill the client's effect pool for a moment, and a buff that comes then makes
# no shield (as the game drops any effect it has no room for): a short buff is given again once the dev
# server has ended it, until the shield is made.
shielded=no
for try in 1 2 3 4 5; do
    ended=$(dev_count "^# buff: $NAME's buff 114 ends\$")
    echo "buff $NAME 114 2" >"$DEVCONTROL"
    if wait_until 'made_match_since "$WORLD_MARK" "effect 554 0"' 6; then shielded=yes; break; fi
    wait_dev_more "^# buff: $NAME's buff 114 ends\$" "$ended"
done
[ "$shielded" = yes ] || { keep_logs; fail "the client made no effect 554 for buff 114 in $try tries: $(made_since "$WORLD_MARK")"; }
[ "$try" = 1 ] || echo "the shield was made at try $try"
shot gate_and_coffin
world_made 0
close_client

# The hunting ground: the fire giant (291, model 692) and the poison golem (293, model 694).
visit 31 150 125 hunting_ground
ring_until_killed 2
wait_made effect 367 352 353
shot giants_stones
world_made 31
close_client

# A Durizi Ridazi temple: its statue (380, model 1089), its glow while it stands (particle 32132), one
# large fragment (422) over sixty small ones (421) as it falls.
visit 45 150 125 temple
wait_made particle 32132
ring_until_killed 1
wait_made effect 422 421
shot statue_fragments
world_made 45
close_client

# The castle siege's world: its tower's gate plane floats east of the hero (360) and its castle gate
# (277, model 683) falls.
visit 30 150 125 castle_gate
wait_made effect 360
ring_until_killed 1
wait_made effect 356 357 358
shot gate_parts
world_made 30
keep_logs
close_client
no_unloaded_pictures
echo "breaking_deaths: ok"
