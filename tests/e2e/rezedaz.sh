#!/usr/bin/env bash
# The Rezedaz boss event with a real client: the hero stands in the hatchery of world 58 beside its ice
# crystal, which is drawn, and Vavozuv; the operator starts the event: the hatchery trembles and quakes
# (D1 10), Vavozuv wakes (D1 12); the hero strikes him, each blow raising his rage (D1 11), until he falls
# (D1 12 again). The reach log names each message once a run. Pictures in the build folder's e2e_output/rezedaz.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/event_rounds.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/rezedaz
rm -rf "$KEEP"
mkdir -p "$KEEP"

# Only Vavozuv in the hatchery, two tiles west of the hero (both west of the ring of trees), nothing on
# the ground; in this run he falls
# to a few blows (no defence, a small life) and strikes nobody.
only_spawns $'58\t459\t102\t125\t3\t120\t0'
grep '^#' "$WORK/run/Data/Server/drops.txt" >"$WORK/drops.txt"
mv "$WORK/drops.txt" "$WORK/run/Data/Server/drops.txt"
awk -F'\t' -v OFS='\t' '$1 == 459 { $3 = 200; $7 = 0 } { print }' "$WORK/run/Data/Server/monsters.txt" >"$WORK/monsters.txt"
mv "$WORK/monsters.txt" "$WORK/run/Data/Server/monsters.txt"
start_devserver
raise_character "" Ironvale 20
NAME=$(stored_characters "$ACCOUNT" | head -1)
store_place "$NAME" 58 104 125 3 || fail "no character $NAME to place"
start_and_log_in
enter_world hatchery

hatchery=$(reach_count game 209 16)
rage=$(reach_count game 209 17)
boss=$(reach_count game 209 18)
echo "event rezedaz start" >"$DEVCONTROL"
wait_dev '^# rezedaz: the hatchery trembles'
wait_dev_within 10 '^# rezedaz: the hatchery quakes'
wait_until '[ "$(reach_count game 209 16)" -gt "$hatchery" ]' 10 "the client was not told the hatchery's steps"
wait_dev_within 10 '^# rezedaz: Vavozuv wakes'
wait_until '[ "$(reach_count game 209 18)" -gt "$boss" ]' 10 "the client was not told the boss woke"

# The hatchery's fog pales his warm body: he is the largest patch of pale yellow in the view.
boss_centre() {
    search_view "$1" "" -fx 'u.r > 0.92 && u.g > 0.92 && u.b < 0.8 ? 1 : 0' -channel R -separate \
        -define connected-components:verbose=true -connected-components 8 null: 2>/dev/null |
        awk '$NF == "gray(255)" && $4 > best { best = $4; split($3, c, ","); x = c[1]; y = c[2] }
             END { if (best > 60) printf "%d %d\n", x, y; else print "none" }'
}
strike_until '^# rezedaz: Vavozuv has fallen' boss_centre || { keep_logs; fail "Vavozuv did not fall"; }
grep '^# rezedaz: Vavozuv.s rage 1$' "$DEVLOG" || { keep_logs; fail "no blow raised Vavozuv's rage"; }
wait_until '[ "$(reach_count game 209 17)" -gt "$rage" ]' 10 "the client was not told the boss's rage"

# In the picture taken on entering: the ice crystal two tiles and a half east and south of the hero, its
# box drawn in its pale violet through the hatchery's fog, about 80 x 50 at (495, 230) of the window.
crystal=$(colour_in hatchery 80x50+495+230 228,200,232 25)
echo "the ice crystal's pixels: $crystal"
[ "$crystal" -gt 250 ] || { keep_logs; fail "the ice crystal is not drawn ($crystal pixels)"; }
keep_logs
close_client
echo "rezedaz: ok"
