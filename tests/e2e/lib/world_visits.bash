# Shared steps of the scripts whose hero visits worlds with their monsters striking: the spawn keys, the
# entry into a world, the waits on the monsters' casts and on what the client made there. Sourced after
# common.bash; NAME is the hero.

# The first character of the sample account, logged in once and raised to level 80 of base class 1, is
# NAME: only that class's long attack (15 ticks) reaches the effect ticks of many monsters' attacks
# (10, 13 and 14).
raise_visitor() {
    start_devserver
    log_in_first_character Wardkeep
    close_client
    store_level_zen "$NAME" 80 0 || fail "no character $NAME to raise"
    store_sql 'UPDATE characters SET class = ? WHERE name = ?' 32 "$NAME" >/dev/null
}
# The key the dev server gives the spawn row of world $1 and type $2 (at tile $3,$4 when given): 0x0200
# and up in the rows' order.
key_of() {
    awk -F'\t' -v w="$1" -v t="$2" -v x="${3:-}" -v y="${4:-}" '!/^#/ && NF >= 7 {
            if ($1 == w && $2 == t && (x == "" || ($3 == x && $4 == y))) { printf "%04X\n", 512 + n; found = 1; exit } n++ }
        END { if (!found) exit 1 }' "$WORK/run/Data/Server/spawns.txt"
}
# The hero enters world $1 on tile $2,$3 (picture $4) with the monsters striking.
visit() {
    stop_devserver
    store_place "$NAME" "$1" "$2" "$3" 3 || fail "no character $NAME to place"
    MONSTER_STRIKES=1 start_devserver
    VISITED=$1
    WORLD_MARK=$(wc -l <"$VASK_REACH_LOG" 2>/dev/null || echo 0)
    start_and_log_in
    enter_world "$4"
    dev_has "^# world: $NAME enters world $1 at $2,$3\$" || { keep_logs; fail "$NAME did not enter world $1"; }
    xdotool mousemove --window "$WID" 400 20
}
# The end of a visit: the client made each effect "type/sub-type" after $1 (as wait_made), the picture
# $1 shows the world, the line of what the client made there is printed and the client closes.
made_then_leave() {
    wait_made effect "${@:2}"
    shot "$1"
    world_made "$VISITED"
    close_client
}
# What the client made in the world it visits now, as one line.
world_made() {
    echo "world $1 made: $(since_visit | grep -v '^game \|^window \|^world ' | sort -u | tr '\n' ';')"
}
# The monster of type $2 in world $1 casts each of the skills after it at the hero.
wait_casts() {
    local key skill
    key=$(key_of "$1" "$2") || fail "no spawn row of type $2 in world $1"
    wait_key_casts "$key" skill "${@:3}"
    echo "monster $key (type $2) of world $1 cast skills ${*:3}"
}
# The monster of key $1 casts each of the skills (or spells, $2) after them at the hero.
wait_key_casts() {
    local key=$1 kind=$2 skill
    for skill in "${@:3}"; do
        wait_until 'dev_has "^# fight: monster $key casts $kind $skill at $NAME\$"' 40 \
            "monster $key did not cast $kind $skill"
    done
}
# The reach log's lines from the start of the client in the world visited now.
since_visit() { tail -n "+$((WORLD_MARK + 1))" "$VASK_REACH_LOG" 2>/dev/null; }
# Waits until the client of this visit made each "type/sub-type" of kind $1 (effect, particle or ribbon)
# named after it; a sub-type * (or none) stands for any.
wait_made() {
    local kind=$1 type sub
    shift
    for type in "$@"; do
        sub='*'
        [[ $type != */* ]] || sub=${type#*/}
        [ "$sub" != "*" ] || sub='-?[0-9]+'
        wait_until 'made_match_since "$WORLD_MARK" "$kind ${type%/*} $sub"' 20 ||
            { keep_logs; fail "the client made no $kind $type: $(since_visit | grep "^$kind " | sort -u | tr '\n' ' ')"; }
    done
}
