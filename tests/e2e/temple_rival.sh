#!/usr/bin/env bash
# A Durizi Ridazi match of two real clients in which the hero binds its rival and then pushes him: the
# operator opens the first temple; the hero and then the rival, of its level band and on the other side,
# talk to the temples' herald and enter, where the temple's event NPC stands by the arrival; the match
# starts; the rival steps two tiles aside; the hero turns its event skill to the bind, points at the rival
# and holds Shift with the right button: the dev server takes the bind and tells both clients its strike,
# and the hero's client draws the bind's chain from the hero to the rival (effect 217). The wheel turned
# on to the push and the same press on the rival: the rival reels under the push's glow (particle
# 31759). All the while the event NPC idles by the arrival, and its wave sparkles (particle 32312).
# Pictures in the build folder's e2e_output/temple_rival.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/event_rounds.bash"
source "$(dirname "$0")/lib/temple.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/temple_rival
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The event NPC (type 385) two tiles from the temple's arrival area (100 to 102, 120 to 122).
temple_match_started $'45\t385\t99\t118\t3\t0\t0'
[ "$(npc_patch_centre panel)" != none ] || { keep_logs; fail "the temple's event NPC is not drawn for $NAME"; }

# Shift and the right button at AIMED, up to four times, until the dev server logs that the hero used
# skill $1 on the rival.
cast_at_rival() {
    local try
    for try in 1 2 3 4; do
        xdotool mousemove --window "$WID" $AIMED
        xdotool keydown shift
        sleep 0.3
        xdotool mousedown 3
        sleep 0.4
        xdotool mouseup 3
        xdotool keyup shift
        if wait_until 'dev_has "^# temple: $NAME uses skill $1 on "' 5 "" "$1"; then return; fi
        echo "no skill $1 after try $try: $(grep "^# temple: skill $1 " "$DEVLOG" | tail -1)"
    done
    keep_logs
    fail "$NAME did not use skill $1 on $RIVAL"
}

turn_skill panel bind_chosen 4
aim_at_rival bind_chosen
MARK=$(reach_lines)
# The bind, on the other side, two points of the three.
cast_at_rival 211
wait_until 'made_type_since "$MARK" effect 217' 20 ||
    { keep_logs; fail "the bind drew no chain to $RIVAL (effect 217): $(made_since "$MARK")"; }
shot bound

# The wheel turned up twice more, past the recall, is the push; its point is the last one left.
turn_skill bound recall_chosen 4
turn_skill recall_chosen push_chosen 4
# The push's strike and glow are red, where the bind's ribbons are green: red pixels of picture $1 in
# the 240 x 240 round the rival.
red_by_rival() {
    local x y
    read -r x y <<<"$AIMED"
    x=$((x > 120 ? x - 120 : 0)) y=$((y > 120 ? y - 120 : 0))
    convert "$KEEP/$1.png" -crop "240x240+$x+$y" +repage -colorspace HSL \
        -channel R -fx '(u.r < 0.04 || u.r > 0.96) && u.g > 0.35 && u.b > 0.3 ? 1 : 0' -separate \
        -format '%[fx:int(mean*w*h)]' info:
}
shot push_chosen_view
MARK=$(reach_lines)
cast_at_rival 213
wait_until 'made_type_since "$MARK" particle 31759' 20 ||
    { keep_logs; fail "the push lit no glow on $RIVAL (particle 31759): $(made_since "$MARK")"; }
before=$(red_by_rival push_chosen_view)
shot_until pushed '[ "$(red_by_rival pushed)" -gt $((before + 100)) ]' 10 || true
echo "red pixels by $RIVAL: $before before the push, $(red_by_rival pushed) after"
[ "$(red_by_rival pushed)" -gt $((before + 100)) ] || { keep_logs; fail "the push showed no red glow on $RIVAL"; }

# The event NPC idles by the arrival: each idle action that ends picks the stand or the wave, and the
# wave sparkles late in its course.
wait_until 'made_type_since "$REACH_START" particle 32312' 60 ||
    { keep_logs; fail "the event NPC's wave made no sparkle (particle 32312): $(made_since "$REACH_START")"; }
keep_logs
close_client
echo "temple_rival: ok"
