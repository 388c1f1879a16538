#!/usr/bin/env bash
# The castle's breakable walls brought down in the battle: the operator starts the siege, the hero stands
# beside a catapult in the castle's world whose four targets are the four walls on the row before the
# gates (tiles 84 to 114, 104), mans it and fires at each target, manning it again for each shot, until
# the stones have worn that wall through. A broken wall throws its own pieces (effects 61 to 64,
# sub-type 1), whose mesh bursts into wall stones (354, 355). Pictures in the build folder's
# e2e_output/siege_walls.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/siege_walls
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The catapult alone, a tile east of the hero, whose tile on the castle's catapult post is fenced round
# (a click that reaches the ground walks him nowhere); its targets lie ten tiles north of it, from
# fifteen tiles west to fifteen east, ten tiles apart: on the walls.
HERO_AT="98 114"
# The castle's guard, far off, comes first: the catapult's key then has a low byte, which the client's
# landing report needs.
only_spawns $'30\t224\t150\t150\t3\t0\t0' $'30\t221\t99\t114\t3\t0\t0'
start_devserver
log_in_first_character Rampart
close_client

echo "event siege start" >"$DEVCONTROL"
wait_dev '^# siege: the battle starts with'
read -r x y <<<"$HERO_AT"
store_place "$NAME" 30 "$x" "$y" 3 || fail "no character $NAME to place"
start_and_log_in
enter_world battle
dev_has "^# world: $NAME enters world 30 at $x,$y\$" || { keep_logs; fail "$NAME did not enter world 30 at $x,$y"; }
MARK=$(reach_lines)

# Whether the wall of type $1 broke since the hero entered: its own pieces (sub-type 1) were thrown.
broke() { made_match_since "$MARK" "effect $1 1"; }

# The catapult stands a tile east of the hero, found at that fixed point (the battle's mist pales its
# colours beyond any hue search).

# Mans the catapult (its window answers ready) and fires at the target $1, whose button stands at the
# layout point "$2" of the window at 450,0 (the fire button at 545,264); true once the dev server logs
# one more shot.
fire_at() {
    local target=$1 shots landed
    landed=$(dev_count "^# siege: $NAME reports catapult .* stone landed: taken")
    shots=$(dev_count "^# siege: catapult .* fires at target $target: fired")
    open_npc_window "^# siege: $NAME at catapult .* (ready)" "manned_$target" npc_beside_hero || return 1
    for _ in 1 2 3; do
        click_at $(layout_point $2)
        client_worked $((CLOCK_TICKS / 2))
        click_at $(layout_point 545 264)
        wait_until '[ "$(dev_count "^# siege: catapult .* fires at target $1: fired")" -gt "$2" ]' 5 "" "$target" "$shots" && break
    done
    [ "$(dev_count "^# siege: catapult .* fires at target $target: fired")" -gt "$shots" ] || return 1
    # The stone's landing report: the camera that followed it is back on the hero.
    wait_until '[ "$(dev_count "^# siege: $NAME reports catapult .* stone landed: taken")" -gt "$1" ]' 20 "" "$landed" || true
}

# Each target's wall: five strikes wear it through; each shot throws the hero's stone and the world's
# answer stone, and one may fall off the wall, so nine shots at most.
for row in "1 495 153 62" "2 547 153 61" "3 599 153 63" "4 547 205 64"; do
    read -r target bx by wall <<<"$row"
    for n in $(seq 1 9); do
        broke "$wall" && break
        fire_at "$target" "$bx $by" || { keep_logs; fail "shot $n at target $target was not fired"; }
        echo "target $target, shot $n: $(made_since "$MARK")"
    done
    wait_until 'broke "$1"' 20 "the wall $wall did not break: $(made_since "$MARK")" "$wall"
    shot "wall_$wall"
done
wait_until 'made_type_since "$MARK" effect 354 && made_type_since "$MARK" effect 355' 20 \
    "the broken walls burst into no wall stones: $(made_since "$MARK")"
echo "the walls in the battle: $(made_since "$MARK")"
echo "event siege stop" >"$DEVCONTROL"
wait_dev '^# control: the siege stopped'
keep_logs
close_client
echo "siege_walls: ok"
