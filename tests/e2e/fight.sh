#!/usr/bin/env bash
# A fight on the dev server with its monsters striking: log in, enter the world, walk out of the town's
# safe zone towards the one monster of the world, click it until it dies; the dev server logs the
# blows, the kill and the experience, the damage numbers rise over the monster, and the experience
# bar along the bottom edge of the client's picture moves. The monster's item lies on its tile: a click
# on it picks it up into the bag. Killed outright and started again, the dev server still holds the
# hero's experience.
# Pictures in the build folder's e2e_output/fight.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/fight
rm -rf "$KEEP"
mkdir -p "$KEEP"

# One weak monster standing west of the town's safe zone (which ends at tile 118), its item dropped at
# every kill; nothing else on the ground.
SERVER_DATA=$WORK/run/Data/Server
{ grep '^#' "$SERVER_DATA/spawns.txt"; printf '0\t0\t112\t125\t3\t600\t0\n'; } >"$WORK/spawns.txt"
mv "$WORK/spawns.txt" "$SERVER_DATA/spawns.txt"
grep '^#' "$SERVER_DATA/drops.txt" >"$WORK/drops.txt"
mv "$WORK/drops.txt" "$SERVER_DATA/drops.txt"
awk -F'\t' -v OFS='\t' '!/^#/ && $1 == 0 { $14 = 100 } { print }' "$SERVER_DATA/monsters.txt" >"$WORK/monsters.txt"
mv "$WORK/monsters.txt" "$SERVER_DATA/monsters.txt"
MONSTER_STRIKES=1
start_devserver
read_sample_account
start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then make_character Brackwood 0; fi
enter_world start
NAME=$(entered_name)
here() { grep "^# world: $NAME stands at " "$DEVLOG" | tail -1 | sed 's/.* at //'; }

# Up the picture walks west and south, left of it west and north: out of the safe zone by x.
for click in "240 240" "400 120" "400 120"; do
    x=$(here | cut -d, -f1)
    [ -n "$x" ] && [ "$x" -lt 118 ] && break
    set -- $click
    click_ground "$WID" "$1" "$2" "$NAME"
    wait_walk_over "$NAME"
done
echo "$NAME stands at $(here)"
[ "$(here | cut -d, -f1)" -lt 118 ] || { keep_logs; fail "the hero did not leave the safe zone"; }

# The middle of the near-white pixels of the game view, the sample blade's colour: "X Y", or "none".
item_centre() { hue_centre "$1" 'u.b > 0.85 && u.g < 0.3 ? 1 : 0' "" 10; }
# The experience bar: the thin strip along the picture's bottom edge.
bar_pixels() { convert "$KEEP/$1.png" -crop 800x6+0+594 +repage -colorspace Gray -threshold 40% -format '%[fx:int(mean*w*h)]' info:; }

# Pixels of the hero's damage numbers over a monster, white digits in its full orange (hue 36
# degrees, saturated as no body of the sample is), in the game view of picture $1.
number_pixels() { hue_pixels "$1" 'u.r > 0.08 && u.r < 0.12 && u.g > 0.9 && u.b > 0.35 && u.b < 0.65 ? 1 : 0' ""; }

xdotool mousemove --window "$WID" 400 580
# Counted before the fight: a blow aimed where the monster fell can already land on its drop.
picks=$(dev_count '^gs C[13] 22 -- \[00 00\]$')
shot before
bar_before=$(bar_pixels before)
blows=0 hit=0 numbers=0
for _ in $(seq 1 30); do
    dev_has '^# fight: monster 0200 killed by slot ' && break
    shot aim
    read -r MX MY < <(creature_centre aim)
    # Beside the hero the monster stands where the search leaves the hero out.
    [ "$MX" != none ] || read -r MX MY < <(hue_centre aim "$CREATURE_HUE" "" 30)
    [ "$MX" != none ] || { keep_logs; fail "no monster in the picture"; }
    struck=$(dev_count '^gs C1 11 -- \[02 00 ')
    click_at "$MX" "$MY"
    # The damage answer follows the blow at once; its number rises over the monster for about a second.
    for _ in $(seq 1 5); do [ "$(dev_count '^gs C1 11 -- \[02 00 ')" -gt "$struck" ] && break; sleep 0.1; done
    if [ "$(dev_count '^gs C1 11 -- \[02 00 ')" -gt "$struck" ]; then
        hit=$((hit + 1))
        shot "hit_$hit"
        n=$(number_pixels "hit_$hit")
        [ "$n" -gt "$numbers" ] && numbers=$n
        sleep 0.3
    else
        sleep 0.5
    fi
done
blows=$(dev_count '^gs C1 11 -- \[02 00 ')
echo "blows at the monster: $blows"
dev_has '^# fight: monster 0200 killed by slot ' || { keep_logs; fail "the monster was not killed"; }
[ "$blows" -ge 2 ] || { keep_logs; fail "the monster died of fewer blows than its life takes ($blows)"; }
echo "damage number pixels: $(number_pixels before) before the fight, at most $numbers after a blow"
[ "$(number_pixels before)" -lt 5 ] && [ "$numbers" -gt 6 ] || { keep_logs; fail "no damage number over the monster"; }
gain=$(grep "^# fight: $NAME gains " "$DEVLOG" | tail -1)
echo "$gain"
echo "$gain" | grep -q ' gains [1-9][0-9]* experience' || { keep_logs; fail "no experience for the kill"; }
xdotool mousemove --window "$WID" 400 580
shot_until killed '[ "$(bar_pixels killed)" -gt "$bar_before" ]' 10 || true
bar_after=$(bar_pixels killed)
echo "experience bar pixels: $bar_before before the kill, $bar_after after it"
[ "$bar_after" -gt "$bar_before" ] || { keep_logs; fail "the experience bar did not move"; }

# The body leaves after 3 seconds; what lies there then is the drop, the sample blade.
sleep 3.5
stepped=0
for _ in $(seq 1 10); do
    dev_has "^# world: $NAME picks up item " && break
    shot drop
    read -r DX DY < <(item_centre drop)
    if [ "$DX" = none ]; then
        # The hero follows the monster to the tile it falls on and may stand on the drop, hiding it:
        # one step aside shows it.
        [ "$stepped" -eq 0 ] || { keep_logs; fail "no drop in the picture"; }
        stepped=1
        click_ground "$WID" 400 140 "$NAME"
        wait_walk_over "$NAME"
        continue
    fi
    click_at "$DX" "$DY"
    sleep 1.5
done
dev_has "^# world: $NAME picks up item " || { keep_logs; fail "the drop was not picked up"; }
grep "^# world: $NAME picks up item " "$DEVLOG"
# The client's request named the ground index the dev server sent the blade under, its first.
[ "$(dev_count '^gs C[13] 22 -- \[00 00\]$')" -gt "$picks" ] || { keep_logs; fail "no pick-up request of ground item 0"; }
shot picked

# The dev server killed outright, then started again: what it told the client it had kept. The hero
# enters with the kill's experience, and the client's bar is as long as after the kill.
total=$(echo "$gain" | sed -n 's/.*(\([0-9]*\))$/\1/p')
close_client
keep_logs
restart_devserver KILL
start_and_log_in
enter_world again
dev_has "^# world: $NAME has level [0-9]*, experience $total\$" ||
    { keep_logs; fail "$NAME came back without the experience of the kill ($total): $(grep "^# world: $NAME has " "$DEVLOG")"; }
xdotool mousemove --window "$WID" 400 580
shot_until again '[ "$(bar_pixels again)" -ge "$bar_after" ]' 10 || true
bar_again=$(bar_pixels again)
echo "experience bar pixels after the restart: $bar_again"
[ "$bar_again" -ge "$bar_after" ] || { keep_logs; fail "the experience bar is shorter after the restart ($bar_again against $bar_after)"; }
keep_logs
close_client
echo "fight: ok"
