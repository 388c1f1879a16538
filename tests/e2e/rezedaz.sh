#!/usr/bin/env bash
# The Rezedaz boss event with a real client: the hero stands in the hatchery of world 58 beside its ice
# crystal, which is drawn (its two meshes, and its cap over its foot as it rests), and Vavozuv; the operator starts the event: the hatchery trembles and quakes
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

# The ice crystal two tiles and a half east and south of the hero, about 80 x 140 at (505, 140) of the
# window: its violet foot (mesh 0) and, drawn over it by its own passes, its cap (mesh 1), which the fog
# turns pale cyan. Resting (action 1, once its sparkle has run past frame 19, until a draw wakes it) the
# cap floats a crystal's height over the foot: its lowest row some 58 pixels above the foot's, against
# some 34 while it sparkles (whose sparkles, pale cyan too, only reach lower).
CRYSTAL=80x140+505+140
CAP_INK='u.b > 0.9 && u.g > 0.85 && u.r < 0.8 && u.b > u.r + 0.2 ? 1 : 0'
FOOT_INK='u.b > u.g + 0.07 && u.b > 0.7 ? 1 : 0'
# Pixels and lowest row of ink $2 in the crystal's region of picture $1 ("0 -1" when none).
crystal_ink() {
    convert "$KEEP/$1.png" -crop "$CRYSTAL" +repage -fx "$2" -threshold 50% \
        -format '%[fx:int(mean*w*h)] %@' info: 2>/dev/null |
        awk '{ split($2, g, /[x+]/); print $1, ($1 > 0 ? g[2] + g[4] : -1) }'
}
cap_lifted() {
    local cap foot
    read -r cap cap_low < <(crystal_ink "$1" "$CAP_INK")
    read -r foot foot_low < <(crystal_ink "$1" "$FOOT_INK")
    [ "$cap" -gt 400 ] && [ "$foot" -gt 400 ] && [ $((foot_low - cap_low)) -ge 50 ]
}
shot_until crystal_rest 'cap_lifted crystal_rest' 30 || true
read -r cap cap_low < <(crystal_ink crystal_rest "$CAP_INK")
read -r foot foot_low < <(crystal_ink crystal_rest "$FOOT_INK")
echo "the resting crystal: cap $cap pixels down to row $cap_low, foot $foot pixels down to row $foot_low"
cap_lifted crystal_rest || { keep_logs; fail "no picture of the resting ice crystal with its cap over its foot"; }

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

# In the picture taken on entering the crystal is drawn too, its foot and its cap.
read -r cap cap_low < <(crystal_ink hatchery "$CAP_INK")
read -r foot foot_low < <(crystal_ink hatchery "$FOOT_INK")
echo "the ice crystal's pixels on entering: cap $cap, foot $foot"
[ "$cap" -gt 400 ] && [ "$foot" -gt 400 ] || { keep_logs; fail "the ice crystal is not drawn (cap $cap, foot $foot pixels)"; }
keep_logs
close_client
echo "rezedaz: ok"
