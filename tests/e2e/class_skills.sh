#!/usr/bin/env bash
# Class skills as their casters use them: one new hero, stored as a monk (base class 6) and then as a
# class-2 archer with a bow, enters again and again two tiles from a monster that does not strike, each
# time with one skill of its class from the dev server, which a right click on the monster casts. The
# monk's lunge goes to the dev server naming the monster and bursts into the wolf heads that speed the
# caster; its gale, a straight attack on the monster, throws a punch; its rending arc, with the class's
# weapon in hand, starts its giant swing. Each of the archer's skills sends its request. The client's
# reach log names the effects made. Pictures in the build folder's e2e_output/class_skills.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/class_skills
rm -rf "$KEEP"
mkdir -p "$KEEP"

# A monster two tiles east with life for many skills, which never strikes back.
printf '0\t0\t152\t125\t3\t600\t0\n' >"$WORK/run/Data/Server/spawns.txt"
printf '0\t2\t5000\t1\t2\t1\t0\t5000\t30\t12\t0\t0\t0\t0\n' >"$WORK/run/Data/Server/monsters.txt"
start_devserver
read_sample_account
start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then make_character Galewright 0; fi
NAME=$(stored_characters "$ACCOUNT" | head -1)
close_client
stop_devserver

# Lines of the script's reach log naming the effect $1 of sub-type $2 (one a client that made it).
effect_count() { reach_count effect "$1" "$2"; }
# With the client closed and the dev server stopped: the dev server gives base class $1 the one skill
# $2, the hero's first and so its selected one; the hero enters as that class at level $3 beside the
# monster (the picture $4 on entering).
enter_with_skill() {
    printf '%s\t%s\n' "$1" "$2" >"$WORK/run/Data/Server/class_skills.txt"
    store_sql 'UPDATE characters SET class = ? WHERE name = ?' $(($1 << 5)) "$NAME"
    store_level_zen "$NAME" "$3" 0 || fail "no $NAME to raise"
    store_place "$NAME" 0 150 125 3 || fail "no $NAME in the store to place"
    start_devserver
    start_and_log_in
    enter_world "$4"
    dev_has "^# world: $NAME enters world 0 at 150,125\$" || { keep_logs; fail "$NAME did not enter where its place was written"; }
    xdotool mousemove --window "$WID" 400 20
}
# Right clicks on the monster, where a fresh picture shows it, until the dev server logs one more line
# matching $1 than it held before; false when eight tries made none.
cast_on_monster() {
    local before try mx my
    before=$(dev_count "$1")
    for try in $(seq 1 8); do
        shot "aim_$try"
        read -r mx my < <(creature_centre "aim_$try")
        [ "$mx" != none ] || { keep_logs; fail "no monster in the picture"; }
        right_click_at "$mx" "$my"
        xdotool mousemove --window "$WID" 400 20
        wait_until '[ "$(dev_count "$1")" -gt "$2" ]' 4 "" "$1" "$before" && return 0
    done
    return 1
}
# Both sub-types $2 and $3 of the effect $1 together named twice more than the count $4 of both.
both_made() { [ $(($(effect_count "$1" "$2") + $(effect_count "$1" "$3"))) -ge $(($4 + 2)) ]; }
# Closed, stopped, to enter again.
leave() {
    close_client
    stop_devserver
}

# The monk: the lunge (260), its request naming the monster, then the burst's two wolf heads.
heads=$(($(effect_count 582 1) + $(effect_count 582 2)))
enter_with_skill 6 260 30 monk
cast_on_monster '^gs C[13] 19 -- \[01 04 02 00' ||
    { keep_logs; fail "a right click on the monster sent no lunge: $(grep '^gs C[13] 19 ' "$DEVLOG" | tail -3)"; }
wait_until 'both_made 582 1 2 "$heads"' 20 ||
    { keep_logs; fail "the lunge made no wolf heads: $(grep '^effect ' "$VASK_REACH_LOG" | tr '\n' ' ')"; }
shot lunge
leave
# The gale (261): a straight attack on the monster and its first punch.
punches=$(effect_count 589 0)
enter_with_skill 6 261 30 monk_gale
cast_on_monster '^gs C[13] 4A -- \[01 05 00 02 00' ||
    { keep_logs; fail "a right click on the monster sent no gale: $(grep '^gs C[13] 4A ' "$DEVLOG" | tail -3)"; }
wait_until '[ "$(effect_count 589 0)" -gt "$punches" ]' 20 ||
    { keep_logs; fail "the gale threw no punch: $(grep '^effect ' "$VASK_REACH_LOG" | tr '\n' ' ')"; }
shot gale
leave
# The rending arc (262) needs the class's weapon in the right hand: it starts its giant swing.
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 0, 32, 0, 30)' "$NAME"
swings=$(effect_count 32468 0)
enter_with_skill 6 262 30 monk_arc
cast_on_monster '^gs C[13] 4A -- \[01 06 00 02 00' ||
    { keep_logs; fail "a right click on the monster sent no arc: $(grep '^gs C[13] 4A ' "$DEVLOG" | tail -3)"; }
wait_until '[ "$(effect_count 32468 0)" -gt "$swings" ]' 20 ||
    { keep_logs; fail "the arc made no swing: $(grep '^effect ' "$VASK_REACH_LOG" | tr '\n' ' ')"; }
shot arc
leave
store_sql 'DELETE FROM items WHERE owner = ? AND place = 0' "$NAME"

# The archer, a bow in its left hand and arrows in its right, casts each of its skills on the monster;
# a skill on the hero names the hero's own key, so only the skill is matched.
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 1, 2048, 0, 30)' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 0, 2063, 0, 255)' "$NAME"
for skill in 77 53 205 235 76; do
    bytes=$(printf '%02X %02X' $((skill >> 8)) $((skill & 255)))
    enter_with_skill 2 "$skill" 30 "archer_$skill"
    cast_on_monster "^gs C[13] \\(19\\|1E\\) -- \\[$bytes " ||
        { keep_logs; fail "skill $skill sent no request: $(grep '^gs C[13] \(19\|1E\) ' "$DEVLOG" | tail -3)"; }
    echo "skill $skill: $(grep "^gs C[13] \(19\|1E\) -- \[$bytes " "$DEVLOG" | tail -1)"
    keep_logs
    leave
done
echo "effects made: $(grep '^effect ' "$VASK_REACH_LOG" | sort -u | tr '\n' ' ')"
echo "class_skills: ok"
