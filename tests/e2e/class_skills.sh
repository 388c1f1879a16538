#!/usr/bin/env bash
# Class skills as their casters use them: one new hero, stored first as a monk (base class 6) and then
# as a class-2 archer, enters twice two tiles from a monster that does not strike, with its class's
# skills from the dev server. The monk's first skill, cast by a right click on the monster, goes to the
# dev server naming it and bursts into the wolf heads that speed the caster; its second, chosen in the
# skill list's pop-up, is the gale whose heads do the same. The archer chooses each of its skills in the
# pop-up in turn and casts it: each request reaches the dev server. The client's reach log names the
# effects made. Pictures in the build folder's e2e_output/class_skills.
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

# Lines of the script's reach log naming the effect $1 of sub-type $2 (one a client that made it).
effect_count() {
    local n
    n=$(grep -c "^effect $1 $2\$" "$VASK_REACH_LOG" 2>/dev/null) || true
    echo "${n:-0}"
}
# The hero enters as base class $1 at level $2, beside the monster; the picture $3 on entering.
enter_as_class() {
    store_sql 'UPDATE characters SET class = ? WHERE name = ?' $(($1 << 5)) "$NAME"
    store_level_zen "$NAME" "$2" 0 || fail "no $NAME to raise"
    store_place "$NAME" 0 150 125 3 || fail "no $NAME in the store to place"
    start_and_log_in
    enter_world "$3"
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
        wait_until '[ "$(dev_count "$1")" -gt "$before" ]' 4 && return 0
    done
    return 1
}
# The skill list's pop-up opens from the current skill's box (385,431 of the layout, 32 x 38) and holds
# the hero's skills in their order: the first on that box's place at 390, then one box left, one right,
# two left... The entry $1 (from 0) is chosen.
choose_skill() {
    local n=$1 x
    if [ $((n % 2)) -eq 0 ]; then x=$((385 + 32 * (n / 2))); else x=$((385 - 32 * (n / 2 + 1))); fi
    click_at $(layout_point 401 450)
    xdotool mousemove --window "$WID" 400 20
    sleep 0.3
    click_at $(layout_point $((x + 16)) 409)
    xdotool mousemove --window "$WID" 400 20
}

# The monk: the lunge (260), its request naming the monster, then the burst's two wolf heads.
heads=$(($(effect_count 582 1) + $(effect_count 582 2)))
enter_as_class 6 30 monk
cast_on_monster '^gs C[13] 19 -- \[01 04 02 00' ||
    { keep_logs; fail "a right click on the monster sent no lunge: $(grep '^gs C[13] 19 ' "$DEVLOG" | tail -3)"; }
wait_until '[ $(($(effect_count 582 1) + $(effect_count 582 2))) -ge $((heads + 2)) ]' 20 ||
    { keep_logs; fail "the lunge made no wolf heads: $(grep '^effect ' "$VASK_REACH_LOG" | tr '\n' ' ')"; }
shot lunge
# The gale (261), chosen in the pop-up: a straight attack on the monster and its heads.
gales=$(($(effect_count 595 4) + $(effect_count 595 6)))
choose_skill 1
cast_on_monster '^gs C[13] 4A -- \[01 05 00 02 00' ||
    { keep_logs; fail "the chosen gale sent no attack on the monster: $(grep '^gs C[13] 4A ' "$DEVLOG" | tail -3)"; }
wait_until '[ $(($(effect_count 595 4) + $(effect_count 595 6))) -ge $((gales + 2)) ]' 20 ||
    { keep_logs; fail "the gale made no wolf heads: $(grep '^effect ' "$VASK_REACH_LOG" | tr '\n' ' ')"; }
shot gale
close_client

# The archer: its skills after the first, each chosen in the pop-up and cast on the monster; a skill
# on the hero names the hero's own key, so only the skill is matched.
enter_as_class 2 30 archer
n=1
for skill in 77 53 205 235 76; do
    bytes=$(printf '%02X %02X' $((skill >> 8)) $((skill & 255)))
    choose_skill "$n"
    cast_on_monster "^gs C[13] \\(19\\|1E\\) -- \\[$bytes " ||
        { keep_logs; fail "skill $skill, chosen in the pop-up, sent no request: $(grep '^gs C[13] \(19\|1E\) ' "$DEVLOG" | tail -3)"; }
    echo "skill $skill: $(grep "^gs C[13] \(19\|1E\) -- \[$bytes " "$DEVLOG" | tail -1)"
    n=$((n + 1))
done
shot archer_done
echo "effects made: $(grep '^effect ' "$VASK_REACH_LOG" | sort -u | tr '\n' ' ')"
keep_logs
close_client
echo "class_skills: ok"
