# Shared steps of the scripts that kill monsters whose bodies break apart: a wizard of level 30 stands
# on tile 150,125 of each world among monsters a tile or two east and west of him, and rings out his
# spark ring (skill 9) at his own tile, which strikes every monster within two tiles; each falls to one
# blow (one life, no defence, no blows of its own, nothing dropped, never back). Sourced after
# common.bash, begin_work and fresh_run; the visits and waits are world_visits.bash's.
source "$(dirname "${BASH_SOURCE[0]}")/world_visits.bash"

SERVER_DATA=$WORK/run/Data/Server
ROWS=()
TYPES=()
# The monsters of world $1 after it, on the tiles 151, 152, 149 and 148 of row 125 in turn.
place() {
    local world=$1 x type n=0
    shift
    for type in "$@"; do
        x=$((n < 2 ? 151 + n : 147 + n))
        ROWS+=("$(printf '%s\t%s\t%s\t125\t3\t3600\t0' "$world" "$type" "$x")")
        TYPES+=("$type")
        n=$((n + 1))
    done
}
# With the monsters placed: the spawn, monster, drop and class-skill tables of the run copy written,
# the dev server started and the wizard NAME made (the hero of the first sample account).
make_wizard() {
    only_spawns "${ROWS[@]}"
    {
        grep '^#' "$SERVER_DATA/monsters.txt"
        for type in "${TYPES[@]}"; do printf '%s\t30\t1\t0\t0\t1\t0\t60000\t10\t0\t0\t0\t0\t0\n' "$type"; done
    } >"$WORK/monsters.txt"
    mv "$WORK/monsters.txt" "$SERVER_DATA/monsters.txt"
    grep '^#' "$SERVER_DATA/drops.txt" >"$WORK/drops.txt"
    mv "$WORK/drops.txt" "$SERVER_DATA/drops.txt"
    printf '0\t9\n' >"$SERVER_DATA/class_skills.txt"
    start_devserver
    log_in_first_character "$1"
    close_client
    store_level_zen "$NAME" 30 0 || fail "no character $NAME to raise"
    store_sql 'UPDATE characters SET class = 0 WHERE name = ?' "$NAME" >/dev/null
}

# The spark ring rung at the hero's tile (the click on the ground below left of him, away from the
# monsters) until the dev server logs $1 kills in this visit.
KILL='^# fight: monster [0-9A-F]* killed by slot '
ring_until_killed() {
    local tries=0 rung
    while [ "$(dev_count "$KILL")" -lt "$1" ]; do
        tries=$((tries + 1))
        [ "$tries" -le 4 ] || { keep_logs; fail "the spark ring killed $(dev_count "$KILL") of $1 monsters"; }
        rung=$(dev_count '^# fight: area skill 9 of slot ')
        right_click_at 330 330
        xdotool mousemove --window "$WID" 400 20
        wait_dev_more '^# fight: area skill 9 of slot ' "$rung"
        wait_until '[ "$(dev_count "$KILL")" -ge "$1" ]' 5 "" "$1" || true
    done
    echo "the spark ring killed $1: $(grep '^# fight: area skill 9 of slot ' "$DEVLOG" | tail -1)"
}
