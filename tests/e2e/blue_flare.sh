#!/usr/bin/env bash
# The dark lord's party skill (63) in play: two players on one dev server form a party from the command
# window, as party.sh does, and the leader, a dark lord, picks the skill with its hot key and casts it
# with a right click on the grass (in no party the same click asks for nothing). The dev server tells
# the cast to both; each client raises the skill's circle (effect 239, sub-type 3) at the caster, which
# sheds blue flares round it (particle 32229) and flares falling from high above (ribbon 32229,
# sub-type 19) while it lasts. The leader's pictures show the falling flares' blue above the hero,
# against a picture before the cast. Pictures in the build folder's e2e_output/blue_flare.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/parties.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/blue_flare
rm -rf "$KEEP"
mkdir -p "$KEEP"

# No monster. The leader is a dark lord, whose class skills in the sample hold the party skill: its
# saved hot key 1 picks it.
only_spawns
start_devserver
RAISED_CLASS=$((4 << 5)) raise_character 1 Hollowmere 30
store_sql "INSERT OR REPLACE INTO hero_options (name, block) VALUES (?, X'$(keys_block 63)')" \
    "$(stored_characters "$ACCOUNT" | head -1)"
two_players_enter 149,123 150,125 invited_enters leader_enters
shot_until leader_sees '[ "$(player_pixels leader_sees)" -gt 80 ]' 30 || true

# Without a party the skill is not asked for: a right click on the grass sends nothing. The skill stays
# picked: the same click sends it once the party stands.
CAST='^gs C[13] 19 -- \[00 3F '
xdotool key 1
right_click_at 330 330
xdotool mousemove --window "$WID" 400 20
client_worked "$CLOCK_TICKS"
[ "$(dev_count "$CAST")" -eq 0 ] || { keep_logs; fail "$NAME asked for the party skill in no party"; }

party_invite leader_sees
party_accept invitation_box
# Both clients have the party's list (0x42), the leader's party count with it.
wait_until '[ "$(reached_this_run game 66 -1)" -ge 2 ]' 20 "the party list did not reach both clients"
xdotool mousemove --window "$WID" 400 20

# The hero's place in the leader's view up to the window's top, where the flares fall from on high onto
# it: clear of the skill's circles at the hero's feet, the other's name plate and the party list.
ABOVE=230x200+315+0
# The flares' blue (the sample's 76, 173, 184, added to what lies behind): green and blue well above
# red, which neither the grass, the trees nor the players' violet has.
FLARE='u.b > 0.55 && u.g > 0.5 && u.b > u.r + 0.25 ? 1 : 0'
flare_pixels() {
    convert "$KEEP/$1.png" -crop "$ABOVE" +repage -fx "$FLARE" -channel R -separate \
        -format '%[fx:int(mean*w*h)]' info:
}
shot before_cast
BEFORE=$(flare_pixels before_cast)
FROM=$(reach_lines)
# On the grass below the hero's place, where the cursor stays out of the pictures' count.
right_click_at 330 330
xdotool mousemove --window "$WID" 400 20
wait_dev "$CAST"
FLARES=0
WAIT_STEP=0 wait_until 'import -window "$WID" -define png:compression-level=1 "$KEEP/flares.png"
    made_type_since "$FROM" particle 32229 && FLARES=$(flare_pixels flares) && [ "$FLARES" -gt $((BEFORE + 300)) ]' 20 || true
echo "made since the cast: $(made_since "$FROM")"
echo "flare blue above $NAME: $BEFORE pixels before the cast, $FLARES with the flares"
for made in "effect 239 3" "particle 32229 0" "ribbon 32229 19"; do
    # One line for each client: the leader's own and the other's, who sees the leader cast.
    wait_until '[ "$(tail -n "+$(($2 + 1))" "$VASK_REACH_LOG" | grep -c "^$1\$")" -ge 2 ]' 20 "" "$made" "$FROM" ||
        { keep_logs; fail "both clients did not make $made, only: $(made_since "$FROM")"; }
done
[ "$FLARES" -gt $((BEFORE + 300)) ] || { keep_logs; fail "no blue flares drawn above $NAME"; }

keep_both_logs || fail "a client logged a strange packet"
close_client
echo "blue_flare: ok"
