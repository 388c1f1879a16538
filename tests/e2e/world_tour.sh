#!/usr/bin/env bash
# The sample worlds no other script goes to: one hero enters each in turn where the store puts it (the
# event arenas, the fortress's later worlds, the Durizi Ridazi and Doppelganger worlds, the market, the
# duel arena, the third Zedivez and second ZozAvuz worlds and the rest); the client loads it, says so in its
# reach log and draws a view of it, with no file of the world refused. Over the second Rezedaz
# world's portals the client makes their warp relics, over world 2's portal (the move list's second
# destination) its own, which the picture shows, and over world 3's portal those of the other kind.
# Pictures in the build folder's e2e_output/world_tour.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/world_tour
rm -rf "$KEEP"
mkdir -p "$KEEP"
start_devserver
log_in_first_character Wayfarer
close_client
store_level_zen "$NAME" 80 0 || fail "no character $NAME to raise"

# Each world and a tile of it away from its pond (the tree ring's middle, or below it where the pond
# lies there), and the least colours its view shows: the Zedivez tower (39) draws no terrain before its
# battle, only its objects, its floor among them, so fewer colours than the others' thousands.
for place in "52 128 125" "73 128 125" "74 128 100" "79 128 125" "64 128 125" "58 128 125" "70 128 125" \
    "71 128 125" "72 128 125" "34 128 125" "41 128 125" "45 128 100" "65 128 125" "66 128 125" "67 128 125" \
    "68 128 125" "18 128 125" "39 128 125 150" "35 128 125" "40 128 125" "54 128 125" "62 128 125" "2 53 96" \
    "3 223 34"; do
    read -r world x y colours <<<"$place"
    stop_devserver
    store_place "$NAME" "$world" "$x" "$y" 3 || fail "no character $NAME to place"
    start_devserver
    seen=$(reach_count world "$world" -1)
    relics=$(($(reach_count effect 376 1) + $(reach_count effect 377 1) + $(reach_count effect 378 1)))
    portals=$(($(reach_count effect 373 1) + $(reach_count effect 374 1) + $(reach_count effect 375 1)))
    turning=$(($(reach_count effect 373 0) + $(reach_count effect 374 0) + $(reach_count effect 375 0)))
    start_and_log_in
    VIEW_COLOURS=${colours:-500} enter_world "world$world"
    dev_has "^# world: $NAME enters world $world at $x,$y\$" || { keep_logs; fail "$NAME did not enter world $world"; }
    wait_until '[ "$(reach_count world "$world" -1)" -gt "$seen" ]' 20 ||
        { keep_logs; fail "the client's reach log does not name world $world"; }
    ! log_has 'file corrupted' || { keep_logs; fail "a file of world $world was refused as corrupted"; }
    # The tower's floor fills the view below the hero (between the name label and the bottom frame),
    # where the world showed black round its objects.
    if [ "$world" = 39 ]; then
        grey=$(convert "$KEEP/world39.png" -crop 600x100+100+400 +repage -colorspace gray -format '%[fx:int(mean*255)]' info:)
        [ "$grey" -gt 40 ] || { keep_logs; fail "world 39 shows no ground below the hero (mean grey $grey)"; }
    fi
    # The second Rezedaz world's two placed portals: each makes the three turning warp relics over it.
    if [ "$world" = 58 ]; then
        wait_until '[ $(($(reach_count effect 376 1) + $(reach_count effect 377 1) + $(reach_count effect 378 1))) -ge $((relics + 3)) ]' 20 ||
            { keep_logs; fail "no warp relics over the portals of world 58: $(grep '^effect ' "$VASK_REACH_LOG" | sort -u | tr '\n' ' ')"; }
    fi
    # World 2's own portal (the move list's second destination): its object makes the three relics over
    # it as it is set up.
    if [ "$world" = 2 ]; then
        wait_until '[ $(($(reach_count effect 373 1) + $(reach_count effect 374 1) + $(reach_count effect 375 1))) -ge $((portals + 3)) ]' 20 ||
            { keep_logs; fail "no warp relics over the portal of world 2: $(grep '^effect ' "$VASK_REACH_LOG" | sort -u | tr '\n' ' ')"; }
        # They turn over the portal up left of the hero, drawn bright (their blend lights them, not
        # the scene): some 25,000-35,000 pixels there where the other worlds have some hundreds.
        shot_until world2_relics '[ "$(bright_in world2_relics 350x330+50+100)" -gt 10000 ]' 20 || true
        relic=$(bright_in world2_relics 350x330+50+100)
        echo "bright pixels of the warp relics in world 2: $relic"
        [ "$relic" -gt 10000 ] || { keep_logs; fail "the warp relics of world 2 are not drawn ($relic pixels)"; }
    fi
    # World 3's portal (the third destination) makes five relics over it, of the other kind: the two
    # large portals twice each and the small one once.
    if [ "$world" = 3 ]; then
        wait_until '[ $(($(reach_count effect 373 0) + $(reach_count effect 374 0) + $(reach_count effect 375 0))) -ge $((turning + 3)) ]' 20 ||
            { keep_logs; fail "no warp relics over the portal of world 3: $(grep '^effect ' "$VASK_REACH_LOG" | sort -u | tr '\n' ' ')"; }
    fi
    close_client
done
keep_logs
echo "world_tour: ok"
