#!/usr/bin/env bash
# What three skills and a buff look like in play, each reached the way a player reaches it. One new
# hero beside a monster that never strikes back: as class 0 with the point teleport it right-clicks a
# tile of the safe zone, where the client asks nothing, and then a tile of open ground, which it asks
# the dev server for and is moved to; as class 1 it casts the lash of every class on the monster, whose
# answer brings the flash down on the monster from the sky; then the operator gives it buff 81, which
# its client is told on the hero's body and draws as the glow on two of its bones. The reach log names
# the effects, particles and ribbons each made. Pictures in the build folder's e2e_output/skill_sights.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/skill_sights
rm -rf "$KEEP"
mkdir -p "$KEEP"

# A monster two tiles east of the entry with life for many skills, which never strikes back.
printf '0\t0\t152\t125\t3\t600\t0\n' >"$WORK/run/Data/Server/spawns.txt"
printf '0\t2\t5000\t1\t2\t1\t0\t5000\t30\t12\t0\t0\t0\t0\n' >"$WORK/run/Data/Server/monsters.txt"
start_devserver
log_in_first_character Blinkwren
close_client
stop_devserver

leave() {
    keep_logs
    close_client
    stop_devserver
}
# The effects, particles and ribbons the client made since the line $1 of its reach log.
TELEPORT='^gs C[13] 1C -- '
# Pixels of picture $1 in the box $2 that the -fx expression $3 on RGB counts.
pixels_in() { convert "$KEEP/$1.png" -crop "$2" +repage -fx "$3" -channel R -separate -format '%[fx:int(mean*w*h)]' info:; }
# The sky above the monster, where the lash's flash falls, and the light of the flash (the grass, the
# monster and the name plates have little blue).
ABOVE_MONSTER=100x250+430+20
FLASH='u.b > 0.8 && u.g > 0.7 ? 1 : 0'

# The point teleport (6), entered at 146,125, four tiles east of the safe zone's edge (it spans 118 to
# 142). Far up left of the hero lies the safe zone: the client turns the hero and asks nothing.
reached=$(reach_lines)
enter_with_skill 0 6 30 teleport 146
REFUSED="150 150"
right_click_at $REFUSED
xdotool mousemove --window "$WID" 400 20
client_worked $((2 * CLOCK_TICKS))
! dev_has "$TELEPORT" || { keep_logs; fail "a teleport to the safe zone was asked: $(grep "$TELEPORT" "$DEVLOG")"; }
# The same point clicked with the left button walks the hero there: the tile it ends on is the safe
# zone's.
click_ground "$WID" $REFUSED "$NAME"
wait_walk_over "$NAME"
read -r sx sy < <(stood_at "$NAME")
echo "the point the teleport refused is the tile $sx,$sy"
[ "$sx" -ge 118 ] && [ "$sx" -le 142 ] && [ "$sy" -ge 113 ] && [ "$sy" -le 137 ] ||
    { keep_logs; fail "the point the teleport refused, $sx,$sy, is not in the safe zone"; }
leave
# Entered at 146,125 again: down right of the hero lies open ground. The request names its tile and
# no gate, and the dev server moves the hero there.
enter_with_skill 0 6 30 teleport_again 146
shot teleport_before
right_click_at 560 330
xdotool mousemove --window "$WID" 400 20
wait_dev "$TELEPORT"
sent=$(grep "$TELEPORT" "$DEVLOG" | tail -1 | sed 's/.*\[\(.*\)\]$/\1/')
echo "the teleport's request: [$sent]"
read -r zero gate1 gate2 tx ty _ <<<"$sent"
[ "$zero $gate1 $gate2" = "00 00 00" ] || { keep_logs; fail "the teleport named a gate: $sent"; }
[ $((16#$tx)) -gt 142 ] || { keep_logs; fail "the teleport's tile $((16#$tx)),$((16#$ty)) lies in the safe zone"; }
wait_dev "^# world: $NAME teleports to $((16#$tx)),$((16#$ty))\$"
wait_until '[ "$(reach_count game 28 -1)" -gt 0 ]' 10 "the client was not told its teleport"
shot teleport_arrived
echo "made by the teleport: $(made_since "$reached")"
leave

# The lash of every class (68) as class 1: cast on the monster, the dev server tells its use back and
# the client strikes the monster with the falling flash (ribbon 32236, sub-type 0).
reached=$(reach_lines)
# The skill box passes over the skills of every class: the saved hot key 1 chooses it.
store_sql "INSERT OR REPLACE INTO hero_options (name, block) VALUES (?, X'FFFF0044$(printf 'FFFF%.0s' $(seq 1 8))09FFFFFF00FF00000000')" "$NAME"
enter_with_skill 1 "19 68" 30 lash
xdotool key 1
flashes=$(reach_count ribbon 32236 0)
shot lash_before
sky=$(pixels_in lash_before "$ABOVE_MONSTER" "$FLASH")
# Pictures one after another from the cast on, until one shows the flash of light above the monster.
# A loaded machine takes each picture slowly: a flash that fell between two of them is cast again.
for try in 1 2 3; do
    cast_on_monster '^gs C[13] 19 -- \[00 44 02 00\]$' ||
        { keep_logs; fail "the lash was not cast on the monster: $(grep '^gs C[13] \(19\|1E\) ' "$DEVLOG" | tail -3)"; }
    WAIT_STEP=0 wait_until 'import -window "$WID" -define png:compression-level=1 "$KEEP/lash_flash.png"
        [ "$(pixels_in lash_flash "$ABOVE_MONSTER" "$FLASH")" -gt $(($1 + 40)) ]' 10 "" "$sky" && break
    echo "try $try: no flash seen above the monster; the lash again"
done
lit=$(pixels_in lash_flash "$ABOVE_MONSTER" "$FLASH")
echo "the lash's flash: $sky blue white pixels above the monster before, $lit as it fell"
[ "$lit" -gt $((sky + 40)) ] || { keep_logs; fail "no flash of light was seen falling on the monster"; }
wait_until '[ "$(reach_count ribbon 32236 0)" -gt "$1" ]' 15 "the lash brought no flash down on the monster" "$flashes"
echo "made by the lash: $(made_since "$reached")"

# Buff 81 from the operator: the client is told it on the hero's body and puts the glow on its bones
# (particle 32377, sub-types 0 to 3, each of the four glows of effect 32377).
reached=$(reach_lines)
echo "buff $NAME 81 600" >"$DEVCONTROL"
wait_dev "^# buff: $NAME gets buff 81 for 600 s"
wait_until '[ "$(reached_this_run particle 32377 0)" -gt 0 ] && [ "$(reached_this_run particle 32377 3)" -gt 0 ]' 15 \
    "buff 81 put no glow on the hero's bones"
shot bone_glow
echo "made by buff 81: $(made_since "$reached")"
leave
store_sql 'DELETE FROM hero_options WHERE name = ?' "$NAME"

echo "skill_sights: ok"
