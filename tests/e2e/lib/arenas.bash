# Shared steps of the arena scripts: the run copy's arenas, the talk to a keeper and its entry window,
# the enter button and the arrival in the arena's world. Sourced after common.bash and event_rounds.bash.

# The run copy's spawns only $1 (the keeper) and the rows after the arena's, nothing on the ground, and
# its one arena the row $2.
arena_sample() {
    local data=$WORK/run/Data/Server keeper=$1 row=$2
    shift 2
    only_spawns "$keeper" "$@"
    grep '^#' "$data/drops.txt" >"$WORK/drops.txt"
    mv "$WORK/drops.txt" "$data/drops.txt"
    { grep '^#' "$data/arenas.txt"; printf '%s\n' "$row"; } >"$WORK/arenas.txt"
    mv "$WORK/arenas.txt" "$data/arenas.txt"
}

# Clicks the keeper in view until the dev server logs one more line matching $1 and the window drawn
# where $3 (a crop of the window) stands differs from picture $4 in more than $5 pixels in picture $2.
# The talk's click may start a walk to the keeper that closes the window again (and lights the ground
# under the pointer, fewer pixels than a window): then the keeper is clicked again.
open_keeper_window() {
    KEEPER_CROP=$3 KEEPER_BEFORE=$4 KEEPER_LEAST=$5
    open_npc_window "$1" "$2" npc_patch_centre keeper_window_drawn
}
keeper_window_drawn() { [ "$(region_change "$KEEPER_BEFORE" "$1" "$KEEPER_CROP")" -gt "$KEEPER_LEAST" ]; }

# The operator opens the arena $1; the hero talks to its keeper and the entry window opens at (450, 0);
# its enter button (the middle at the layout point 544,201) takes the hero into world $2, drawn in
# picture $3 (more than $4 colours in its view, 500 by default).
enter_arena() {
    local arena=$1 world=$2 pic=$3 colours=${4:-500} changed loads
    echo "event $arena start" >"$DEVCONTROL"
    wait_dev "^# arena: $arena opens for entry"
    xdotool mousemove --window "$WID" 400 20
    shot before_talk
    open_keeper_window "^# arena: $NAME talks to the keeper of $arena" entry 237x536+563+0 before_talk 60000 ||
        { keep_logs; fail "the keeper's talk opened no entry window"; }
    changed=$(region_change before_talk entry 237x536+563+0)
    echo "changed pixels where the entry window stands: $changed"
    loads=$(dev_count '^gs C[13] F3 12')
    read -r BX BY < <(layout_point 544 201)
    click_at "$BX" "$BY"
    wait_dev "^# arena: $NAME enters $arena"
    grep "^# world: $NAME goes through gate [0-9]* to world $world " "$DEVLOG" ||
        { keep_logs; fail "$NAME did not arrive in world $world"; }
    wait_dev_more '^gs C[13] F3 12' "$loads"
    xdotool mousemove --window "$WID" 400 20
    shot_until "$pic" '[ "$(view_colours "$pic")" -gt "$colours" ]' 20 || true
    [ "$(view_colours "$pic")" -gt "$colours" ] || { keep_logs; fail "the world of $arena is not drawn"; }
}

# Picture $2 taken until the region $3 of it differs from picture $1 in more than $4 pixels, where $5
# shows; fails otherwise.
see_change() {
    local before=$1 pic=$2 crop=$3 least=$4 what=$5 changed
    shot_until "$pic" '[ "$(region_change "$before" "$pic" "$crop")" -gt "$least" ]' 10 || true
    changed=$(region_change "$before" "$pic" "$crop")
    echo "changed pixels where $what stands: $changed"
    [ "$changed" -gt "$least" ] || { keep_logs; fail "no $what ($changed pixels changed)"; }
}

# The hero's stored zen is the reward $1 (and the zen it picked up on the way, when a kill dropped some);
# its entry item of type $2 is used up.
reward_stored() {
    local picked
    # No pick-up at all is a grep without a match, which must not end the script.
    picked=$({ grep -o "^# world: $NAME picks up [0-9]* zen" "$DEVLOG" || true; } | awk '{ s += $6 } END { print s + 0 }')
    [ "$(store_sql 'SELECT zen FROM characters WHERE name = ?' "$NAME")" = "$(($1 + picked))" ] ||
        { keep_logs; fail "the reward was not stored"; }
}
entry_item_used() {
    [ "$(store_sql "SELECT COUNT(*) FROM items WHERE owner = ? AND type = $1" "$NAME")" = 0 ] ||
        { keep_logs; fail "the entry item $1 was not used up"; }
}
