#!/usr/bin/env bash
# A fight on the dev server with its monsters striking: log in, enter the world west of the one monster
# of the world, outside the town's safe zone, click it until it dies; the dev server logs the blows, the
# kill and the experience, the damage numbers rise over the monster, its life bar stands over its head
# once it is struck, it falls when it is killed, and the experience bar along the bottom edge of the
# client's picture moves. The monster's item lies on its tile: a click on it picks it up into the bag.
# Killed outright and started again, the dev server still holds the hero's experience. No picture the
# client drew lacked its file. Pictures in the build folder's e2e_output/fight.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
note_unopened_files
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
# of the fight need it standing a while. Its blows take 1 life each: the hero stands beside it from
# the entry on, which takes long on a loaded machine.
awk -F'\t' -v OFS='\t' '!/^#/ && $1 == 0 { $3 = 300; $4 = 1; $5 = 1; $14 = 100 } { print }' "$SERVER_DATA/monsters.txt" >"$WORK/monsters.txt"
mv "$WORK/monsters.txt" "$SERVER_DATA/monsters.txt"
MONSTER_STRIKES=1
# The drop lies ten minutes, not one: on a loaded machine the steps to it and its pictures took longer.
DROP_MS=600000
start_devserver
read_sample_account
start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then make_character Brackwood 0; fi
# On the tile west of the monster, so that it strikes from there and not from a tile its walk chose:
# every picture of the fight, and of the body after it, sees the same view.
store_place "$(stored_characters "$ACCOUNT" | head -1)" 0 111 125 3 || fail "no character to place"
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
        -channel R -fx '(u.g < 0.1 && u.b > 0.6) && !(v.g < 0.1 && v.b > 0.6) ? 1 : 0' -separate \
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
NUMBER_HUE='u.r > 0.08 && u.r < 0.12 && u.g > 0.9 && u.b > 0.35 && u.b < 0.65 ? 1 : 0'
number_pixels() { hue_pixels "$1" "$NUMBER_HUE" ""; }
# The height in pixels of the tallest patch of the numbers' orange in picture $1: a digit, 0 when none.
number_height() {
    search_view "$1" "" -colorspace HSL -channel R -fx "$NUMBER_HUE" -separate \
        -define connected-components:verbose=true -connected-components 8 null: 2>/dev/null |
        awk '$NF == "gray(255)" { split($2, b, /[x+]/); if (b[2] > best) best = b[2] } END { print best + 0 }'
}
# Pixels of a monster's body (BODY_HUE) in the region $2 (WxH+X+Y) of picture $1.
body_in() {
    convert "$KEEP/$1.png" -crop "$2" +repage -colorspace HSL -channel R -fx "$BODY_HUE" -separate \
        -format '%[fx:int(mean*w*h)]' info:
}

xdotool mousemove --window "$WID" 400 580
# Counted before the fight: a blow aimed where the monster fell can already land on its drop.
picks=$(dev_count '^gs C[13] 22 -- \[00 00\]$')
shot before
bar_before=$(bar_pixels before)
numbers=0 looks=0
killed() { dev_has '^# fight: monster 0200 killed by slot '; }
blows_now() { dev_count '^gs C1 11 -- \[02 00 '; }
# The pictures of the monster's fall, taken from the moment the dev server logs the kill, as fast as
# the machine takes them, for 3.5 s: the body lies from its fall, a moment after the kill, until the
# client fades it out from the second to the fourth second, while a turn of the fight's loop below
# (a picture, a search, a click) takes seconds on a loaded machine. Each is marked "kept" while the
# dev server has not taken the body from the view yet. Then one picture once it has: what lies there
# then, the drop, is no part of the body. Stops with the script.
BODY_LEAVES='^# spawns: the body of monster 0200 leaves the view'
fall_pictures() {
    while ! killed 2>/dev/null; do kill -0 $$ 2>/dev/null || return 0; sleep 0.05; done
    local start n=0
    start=$(date +%s%N)
    while [ $((($(date +%s%N) - start) / 1000000)) -lt 3500 ]; do
        n=$((n + 1))
        import -window "$WID" -define png:compression-level=1 "$KEEP/fall_$n.png" || true
        state=kept
        dev_has "$BODY_LEAVES" && state=removed
        echo "fall_$n $((($(date +%s%N) - start) / 1000000)) $state" >>"$KEEP/fall_times.txt"
    done
    WAIT_STEP=0.1 wait_until 'dev_has "$BODY_LEAVES"' 10 || true
    sleep 1
    import -window "$WID" -define png:compression-level=1 "$KEEP/fall_gone.png" || true
}
fall_pictures &
FALL=$!
# A picture, then a click on the monster in it, until the kill is logged. A picture taken before a
# check that found no kill yet shows the monster alive (the last of them is look_$alive), struck when
# a blow was logged before it was taken (the first is look_$first). From the first blow the hero
# stands beside the monster and the view stands still.
first=0 alive=0 before_blows=$(blows_now)
while [ "$looks" -lt 40 ]; do
    looks=$((looks + 1))
    struck=$(blows_now)
    shot "look_$looks"
    killed && break
    alive=$looks
    [ "$first" -eq 0 ] && [ "$struck" -gt "$before_blows" ] && first=$looks
    # The middle of the monster's body, the largest patch of its hue: beside the hero, the numbers and
    # the name over it are not taken for it (a click beside it sent the hero off).
    IFS='x+' read -r BW BH BX BY <<<"$(hue_largest_box_now "look_$looks" "$BODY_HUE" "")"
    [ -n "$BW" ] || { keep_logs; fail "no monster in the picture"; }
    MX=$((BX + BW / 2)) MY=$((BY + BH / 2))
    # Not once it is dead: a click on its body then goes to the drop, and the hero walks off onto it.
    killed && break
    # One blow a click: the hero strikes on while the cursor stays on its target, so it leaves it, and
    # the next picture waits for the blow and the kill it may bring. The button stays up when the kill
    # came while the cursor went there: pressed on the body, it sends the hero off to the drop.
    struck=$(blows_now)
    xdotool mousemove --window "$WID" "$MX" "$MY"
    sleep 0.3
    killed && break
    # Let go as soon as the blow is asked: a button still held when the killing blow's death and drop
    # come is a held click on the drop, which picks it up before the script looks for it.
    xdotool mousedown 1
    WAIT_STEP=0.05 wait_until 'killed || [ "$(blows_now)" -gt "$struck" ]' 1 || true
    xdotool mouseup 1
    xdotool mousemove --window "$WID" 700 120
    wait_until 'killed || [ "$(blows_now)" -gt "$struck" ]' 2 || true
    killed && break
    sleep 0.3
done
killed || { kill "$FALL" 2>/dev/null || true; keep_logs; fail "the monster was not killed"; }
wait "$FALL"
[ "$first" -gt 0 ] && [ "$first" -le "$alive" ] || { keep_logs; fail "no picture of the monster struck and alive"; }
blows=$(blows_now)
echo "blows at the monster: $blows"
[ "$blows" -ge 2 ] || { keep_logs; fail "the monster died of fewer blows than its life takes ($blows)"; }
# The box the monster's body filled standing: the largest of the pictures of it struck and alive, as
# the flying creatures pass over it at times.
best=0
for k in $(seq "$first" "$alive"); do
    read -r area box < <(search_view "look_$k" "" -colorspace HSL -channel R -fx "$BODY_HUE" -separate \
        -define connected-components:verbose=true -connected-components 8 null: 2>/dev/null |
        awk '$NF == "gray(255)" && $4 > best { best = $4; box = $2 } END { print best + 0, box }')
    [ "$area" -gt "$best" ] && { best=$area; cp "$KEEP/look_$k.png" "$KEEP/standing.png"; IFS='x+' read -r SW SH SX SY <<<"$box"; }
done
[ "$best" -gt 0 ] || { keep_logs; fail "no monster in the pictures of it alive"; }
# Its fall: in a picture after the kill, before the dev server took the body from the view, few of the
# body's pixels are left in the upper half of the box it filled standing, and in one of them the body
# lies around the box's lower part (widened by its width on each side), more of it than what lies there
# once the body has left the view.
upper="${SW}x$((SH / 2))+$SX+$SY"
around="$((SW * 3))x$((SH / 2 * 2))+$((SX > SW ? SX - SW : 0))+$((SY + SH / 2))"
top_standing=$(body_in standing "$upper")
[ -f "$KEEP/fall_gone.png" ] || { keep_logs; fail "no picture after the body left the view"; }
low_gone=$(body_in fall_gone "$around")
echo "the monster's body: $top_standing pixels in the upper half of its box (${SW}x$SH+$SX+$SY) standing," \
    "$low_gone around its lower half once the body left"
[ "$top_standing" -gt 40 ] || { keep_logs; fail "too little of the monster in the last picture of it alive"; }
fell="" lying=""
while read -r pic after state; do
    [ -f "$KEEP/$pic.png" ] && [ "$state" = kept ] || continue
    top=$(body_in "$pic" "$upper")
    low=$(body_in "$pic" "$around")
    echo "$after ms after the kill: $top in the upper half, $low around the lower half"
    if [ $((top * 3)) -lt "$top_standing" ]; then
        [ -n "$fell" ] || { fell=$pic; cp "$KEEP/$pic.png" "$KEEP/fallen.png"; }
        if [ $(((low - low_gone) * 3)) -gt "$top_standing" ]; then
            lying=$pic
            break
        fi
    fi
done <"$KEEP/fall_times.txt"
[ -n "$fell" ] || { keep_logs; fail "the monster still stood after the kill"; }
echo "the monster was down in $fell; its body lying: ${lying:-not seen}"
[ -n "$lying" ] || { keep_logs; fail "the monster's body was not seen lying after its fall"; }
# The life bar over the monster's head once it was struck, in the pictures of it alive (its
# background's widths are printed: a picture or two a few blows apart cannot tell a shrinking fill
# from the blend's noise). The damage numbers over it too.
MX=$((SX + SW / 2)) MY=$((SY + SH / 2))
bars=0 backs=""
digit=0
for k in $(seq "$first" "$alive"); do
    px=$(number_pixels "look_$k")
    [ "$px" -gt "$numbers" ] && numbers=$px
    high=$(number_height "look_$k")
    [ "$high" -gt "$digit" ] && digit=$high
    if bar_over "look_$k" "$MX" "$MY"; then
        bars=$((bars + 1))
        backs="$backs $BW"
    fi
done
# The killing blow's number floats on over the fallen body: on a loaded machine the loop above may
# catch a blow's number in one picture only, the fall's pictures are taken as fast as the machine can.
while read -r pic _; do
    [ -f "$KEEP/$pic.png" ] || continue
    high=$(number_height "$pic")
    [ "$high" -gt "$digit" ] && digit=$high
done <"$KEEP/fall_times.txt"
echo "pictures of a blow with the monster's life bar over its head: $bars; its background's widths:$backs"
[ "$bars" -ge 1 ] || { keep_logs; fail "no life bar over the monster's head"; }
echo "damage number pixels: $(number_pixels before) before the fight, at most $numbers after a blow"
[ "$(number_pixels before)" -lt 5 ] && [ "$numbers" -gt 6 ] || { keep_logs; fail "no damage number over the monster"; }
# A resting digit is 15 units high: some 6 pixels here, where a digit the third of its sprite was 3.
echo "the tallest damage digit: $digit pixels high"
[ "$digit" -ge 5 ] || { keep_logs; fail "the damage digits are $digit pixels high, too small to read"; }
gain=$(grep "^# fight: $NAME gains " "$DEVLOG" | tail -1)
echo "$gain"
echo "$gain" | grep -q ' gains [1-9][0-9]* experience' || { keep_logs; fail "no experience for the kill"; }

# The body has left the view; what lies there is the drop, the sample blade.
# The hero stands beside the drop: a few steps aside first, so that the cursor over the drop meets
# nothing else. While Alt is held the drop's label shows where it
# lies; over the item the cursor carries the label instead, lower down: a click there picks it up.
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
# it fell. Over it the label stands at the cursor instead: its text leaves the place above the item
# and is centred just above the cursor's tip (where the cursor draws nothing).
LABEL=70x14+$((TX - 35))+$((TY - 7))
shown=$(grey_text_in drop "$LABEL")
hovered=0 n=0
for at in -20,20 0,20 -20,30 0,30 -35,15 20,20 0,10 -35,30 20,35; do
    HX=$((TX + ${at%,*})) HY=$((TY + ${at#*,})) n=$((n + 1))
    xdotool mousemove --window "$WID" "$HX" "$HY"
    shot "hover_$n"
    left=$(grey_text_in "hover_$n" "$LABEL")
    over=$(grey_text_in "hover_$n" "70x16+$((HX - 35))+$((HY - 16))")
    echo "cursor at $HX,$HY: $left of the label's $shown grey pixels left, $over over the cursor"
    [ "$left" -lt $((shown / 4)) ] && [ "$over" -gt $((shown / 3)) ] && { hovered=1; break; }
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
# Every picture the fight drew had its file in the sample set: a missing one draws as a flat square.
no_unloaded_pictures
# And every file of the data folder the clients read was there to open.
no_unopened_files
echo "fight: ok"
