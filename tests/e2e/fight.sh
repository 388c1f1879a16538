#!/usr/bin/env bash
# A fight on the dev server with its monsters striking: log in, enter the world west of the one monster
# of the world, outside the town's safe zone, click it until it dies; the dev server logs the blows, the
# kill and the experience, the damage numbers rise over the monster, its life bar stands over its head
# once it is struck, and the experience bar along the bottom edge of the client's picture
# moves. The monster's item lies on its tile: a click on it picks it up into the bag. Killed outright
# and started again, the dev server still holds the hero's experience.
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
# Its life lasts some forty blows: the hero strikes on by itself once it reaches it, and the pictures
# of the fight need it standing a while.
awk -F'\t' -v OFS='\t' '!/^#/ && $1 == 0 { $3 = 300; $14 = 100 } { print }' "$SERVER_DATA/monsters.txt" >"$WORK/monsters.txt"
mv "$WORK/monsters.txt" "$SERVER_DATA/monsters.txt"
MONSTER_STRIKES=1
# The drop lies ten minutes, not one: on a loaded machine the steps to it and its pictures took longer.
DROP_MS=600000
start_devserver
read_sample_account
start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then make_character Brackwood 0; fi
# Five tiles west of the monster: the hero comes at it from the far side, so that the monster stands
# between the hero and the camera (which looks from the east), and its fall is not hidden.
store_place "$(stored_characters "$ACCOUNT" | head -1)" 0 107 125 3 || fail "no character to place"
enter_world start
NAME=$(entered_name)
here() { grep "^# world: $NAME stands at " "$DEVLOG" | tail -1 | sed 's/.* at //'; }

# Up the picture walks west and south, left of it west and north: out of the safe zone by x (where the
# hero stands already, unless the store kept another place).
for click in "240 240" "400 120" "400 120"; do
    x=$(here | cut -d, -f1)
    [ -n "$x" ] && [ "$x" -lt 118 ] && break
    set -- $click
    click_ground "$WID" "$1" "$2" "$NAME"
    wait_walk_over "$NAME"
done
echo "$NAME stands at $(here)"
[ "$(here | cut -d, -f1)" -lt 118 ] || { keep_logs; fail "the hero did not leave the safe zone"; }

# The drop found by its name label, whatever its model's colours: Alt shows the labels of the ground
# items over the view, grey text on a dark box. Of the grey pixels of picture $2 that were not grey in
# picture $1, those of a line of text (its letters joined: a patch three times as wide as high, the
# flying creatures are not): the largest one's middle and top, "X Y TOP", or "none".
new_label_text() {
    search_view "$1" "" "$WORK/label_a.png"
    search_view "$2" "" "$WORK/label_b.png"
    convert "$WORK/label_b.png" "$WORK/label_a.png" -colorspace HSL \
        -fx '(u.g < 0.1 && u.b > 0.6) && !(v.g < 0.1 && v.b > 0.6) ? 1 : 0' -channel R -separate \
        -morphology Dilate Rectangle:9x5 -define connected-components:verbose=true -connected-components 8 null: 2>/dev/null |
        awk '$NF == "gray(255)" { split($2, b, /[x+]/); split($3, c, ","); if (b[1] >= 3 * b[2] && b[2] <= 30 && $4 > best) { best = $4; out = int(c[1]) " " int(c[2]) " " b[4] } }
             END { print (best > 100 ? out : "none") }'
}
# The grey pixels of the labels' text in the region $2 (WxH+X+Y) of picture $1.
grey_text_in() {
    convert "$KEEP/$1.png" -crop "$2" +repage -colorspace HSL -fx 'u.g < 0.1 && u.b > 0.6 ? 1 : 0' -channel R \
        -separate -format '%[fx:int(mean*w*h)]' info:
}
# The experience bar: the thin strip along the picture's bottom edge.
bar_pixels() { convert "$KEEP/$1.png" -crop 800x6+0+594 +repage -colorspace Gray -threshold 40% -format '%[fx:int(mean*w*h)]' info:; }

# Pixels of the hero's damage numbers over a monster, white digits in its full orange (hue 36
# degrees, saturated as no body of the sample is), in the game view of picture $1.
number_pixels() { hue_pixels "$1" 'u.r > 0.08 && u.r < 0.12 && u.g > 0.9 && u.b > 0.35 && u.b < 0.65 ? 1 : 0' ""; }
# The monster's life bar, 70 x 6 of the interface: its fill as wide as the life left, and right of it
# the background (the sample's pink, blended over the grass from faint to full), which widens as the
# life falls. The box (WxH+X+Y) of the widest thin patch of that pink in the game view of picture $1,
# or nothing.
BAR_BACK='u.g > 0.85 * u.r && u.r > 0.7 * u.g && u.r - u.b > 0.06 && u.r > 0.4 ? 1 : 0'
bar_back_box() {
    search_view "$1" "" -fx "$BAR_BACK" -channel R -separate -define connected-components:verbose=true \
        -connected-components 8 null: 2>/dev/null |
        awk '$NF == "gray(255)" { split($2, b, /[x+]/); if (b[1] >= 30 && b[2] <= 10 && b[1] > best) { best = b[1]; box = $2 } } END { print box }'
}
# A monster's body: the creatures' hue, less saturated than the damage numbers and the name over it.
BODY_HUE='u.r > 0.03 && u.r < 0.17 && u.g > 0.15 && u.g < 0.85 && u.b > 0.15 && u.b < 0.85 ? 1 : 0'

xdotool mousemove --window "$WID" 400 580
# Counted before the fight: a blow aimed where the monster fell can already land on its drop.
picks=$(dev_count '^gs C[13] 22 -- \[00 00\]$')
shot before
bar_before=$(bar_pixels before)
numbers=0 looks=0
killed() { dev_has '^# fight: monster 0200 killed by slot '; }
blows_now() { dev_count '^gs C1 11 -- \[02 00 '; }
# A picture, then a click on the monster in it, until the kill is logged. Each picture taken before the
# check that found no kill yet shows the monster alive: the one before the last is the last of them.
# From the first blow the hero stands beside the monster and the view stands still.
first=0 before_blows=$(blows_now)
while [ "$looks" -lt 40 ]; do
    looks=$((looks + 1))
    shot "look_$looks"
    killed && break
    [ "$first" -eq 0 ] && [ "$(blows_now)" -gt "$before_blows" ] && first=$looks
    read -r MX MY < <(hue_centre_now "look_$looks" "$CREATURE_HUE" hero 30)
    # Beside the hero the monster stands where the search leaves the hero out.
    [ "$MX" != none ] || read -r MX MY < <(hue_centre_now "look_$looks" "$CREATURE_HUE" "" 30)
    [ "$MX" != none ] || { keep_logs; fail "no monster in the picture"; }
    # Not once it is dead: a click on its body then goes to the drop, and the hero walks off onto it.
    killed && break
    # One blow a click: the hero strikes on while the cursor stays on its target, so it leaves it, and
    # the next picture waits for the blow and the kill it may bring.
    struck=$(blows_now)
    click_at "$MX" "$MY"
    xdotool mousemove --window "$WID" 700 120
    for _ in $(seq 1 10); do killed || [ "$(blows_now)" -gt "$struck" ] && break; sleep 0.2; done
    killed && break
    sleep 0.3
done
killed || { keep_logs; fail "the monster was not killed"; }
[ "$first" -gt 0 ] && [ "$first" -lt "$looks" ] || { keep_logs; fail "no picture of the monster struck and alive"; }
cp "$KEEP/look_$((looks - 1)).png" "$KEEP/standing.png"
blows=$(blows_now)
echo "blows at the monster: $blows"
[ "$blows" -ge 2 ] || { keep_logs; fail "the monster died of fewer blows than its life takes ($blows)"; }
# The box the monster's body filled standing, in the last picture of it alive.
IFS='x+' read -r SW SH SX SY <<<"$(hue_largest_box_now standing "$BODY_HUE" "")"
[ -n "$SW" ] || { keep_logs; fail "no monster in the last picture of it alive"; }
# The life bar over the monster's head once it was struck, in the pictures of it alive: above the
# body's middle, its right end (the bar's, 56 interface units right of the head) a little right of it
# (its background's widths are printed: a picture or two a few blows apart cannot tell a shrinking fill
# from the blend's noise). The damage numbers over it too.
MX=$((SX + SW / 2)) MY=$((SY + SH / 2))
bars=0 backs=""
for k in $(seq "$first" $((looks - 1))); do
    px=$(number_pixels "look_$k")
    [ "$px" -gt "$numbers" ] && numbers=$px
    back=$(bar_back_box "look_$k")
    [ -n "$back" ] || continue
    IFS='x+' read -r BW BH BX BY <<<"$back"
    if [ "$BY" -lt "$MY" ] && [ $((BX + BW - MX)) -gt 20 ] && [ $((BX + BW - MX)) -lt 120 ]; then
        bars=$((bars + 1))
        backs="$backs $BW"
    fi
done
echo "pictures of a blow with the monster's life bar over its head: $bars; its background's widths:$backs"
[ "$bars" -ge 1 ] || { keep_logs; fail "no life bar over the monster's head"; }
echo "damage number pixels: $(number_pixels before) before the fight, at most $numbers after a blow"
[ "$(number_pixels before)" -lt 5 ] && [ "$numbers" -gt 6 ] || { keep_logs; fail "no damage number over the monster"; }
gain=$(grep "^# fight: $NAME gains " "$DEVLOG" | tail -1)
echo "$gain"
echo "$gain" | grep -q ' gains [1-9][0-9]* experience' || { keep_logs; fail "no experience for the kill"; }

# The body leaves after 3 seconds; what lies there then is the drop, the sample blade.
# The hero stands beside the drop: a few steps aside first, so that the cursor over the drop meets
# nothing else. While Alt is held the drop's label shows where it
# lies; over the item the cursor carries the label instead, lower down: a click there picks it up.
sleep 2.5
click_ground "$WID" 320 225 "$NAME"
wait_walk_over "$NAME"
xdotool mousemove --window "$WID" 400 580
shot drop_plain
xdotool keydown alt
shot_until drop '[ "$(new_label_text drop_plain drop)" != none ]' 10 || true
read -r TX TY _ < <(new_label_text drop_plain drop)
[ "$TX" != none ] || { xdotool keyup alt; keep_logs; fail "no drop in the picture (no label shown)"; }
echo "the drop's label's text around $TX,$TY"
# The item lies below its label, which stands 30 units above it, and a little left or right by the way
# it fell. Over it the label hangs from the cursor instead: its text leaves the place above the item
# and stands under the cursor's tip, most of it left of the tip (where the cursor draws nothing).
LABEL=70x14+$((TX - 35))+$((TY - 7))
shown=$(grey_text_in drop "$LABEL")
hovered=0 n=0
for at in -20,20 0,20 -20,30 0,30 -35,15 20,20 0,10 -35,30 20,35; do
    HX=$((TX + ${at%,*})) HY=$((TY + ${at#*,})) n=$((n + 1))
    xdotool mousemove --window "$WID" "$HX" "$HY"
    shot "hover_$n"
    left=$(grey_text_in "hover_$n" "$LABEL")
    under=$(grey_text_in "hover_$n" "50x14+$((HX - 52))+$((HY + 1))")
    echo "cursor at $HX,$HY: $left of the label's $shown grey pixels left, $under under the cursor"
    [ "$left" -lt $((shown / 4)) ] && [ "$under" -gt $((shown / 3)) ] && { hovered=1; break; }
done
[ "$hovered" -eq 1 ] || { xdotool keyup alt; keep_logs; fail "the cursor never came over the drop below its label"; }
echo "over the drop at $HX,$HY"
click_at "$HX" "$HY"
xdotool keyup alt
wait_dev "^# world: $NAME picks up item "
grep "^# world: $NAME picks up item " "$DEVLOG"
# The client's request named the ground index the dev server sent the blade under, its first.
[ "$(dev_count '^gs C[13] 22 -- \[00 00\]$')" -gt "$picks" ] || { keep_logs; fail "no pick-up request of ground item 0"; }
shot picked
# The experience bar after the kill (looked at once the drop is picked up).
xdotool mousemove --window "$WID" 400 580
shot_until killed '[ "$(bar_pixels killed)" -gt "$bar_before" ]' 10 || true
bar_after=$(bar_pixels killed)
echo "experience bar pixels: $bar_before before the kill, $bar_after after it"
[ "$bar_after" -gt "$bar_before" ] || { keep_logs; fail "the experience bar did not move"; }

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
