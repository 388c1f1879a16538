# Two guild masters side by side on one dev server, for the scripts of a fight between guilds (a war,
# a ball match). Sourced after common.bash, in a work folder with a fresh run folder.

# No monster (the blows go to the other player alone); Hollowmere, master of Oakhold, and Larkspur,
# master of Ashgrove, enter east of the town, out of its safe zone (pictures $1 and $2 of their
# entries). MASTER and WID are the first's, ENEMY and ENEMY_WID the other's.
two_guild_masters_enter() {
    only_spawns
    start_devserver
    # Both characters made first, then each stored as the master of a guild of its own.
    raise_character 2 Larkspur
    ENEMY=$(stored_characters "$ACCOUNT" | head -1)
    raise_character 1 Hollowmere
    MASTER=$(stored_characters "$ACCOUNT" | head -1)
    make_master Oakhold "$MASTER" 1
    make_master Ashgrove "$ENEMY" 2
    two_players_enter 151,125 150,125 "$1" "$2"
    [ "$OTHER_NAME" = "$ENEMY" ] && [ "$NAME" = "$MASTER" ] || fail "the two did not enter as $MASTER and $ENEMY"
    ENEMY_WID=$OTHER_WID
}
# The guild $1 with the mark of one colour $3, and its master $2.
make_master() {
    store_sql "INSERT INTO guilds (name, mark) VALUES (?, X'$(printf '%064d' 0 | tr 0 "$3")')" "$1"
    store_sql "INSERT INTO guild_members (name, guild, status) SELECT ?, id, 128 FROM guilds WHERE name = ?" "$2" "$1"
    store_sql "UPDATE characters SET guild = 128 WHERE name = ?" "$2"
}

# The score board of a war or a match, 131 x 70 at 509,359 of the layout: its face's dark green, drawn
# flat, fills some 10,000 of the region's pixels; the lit grass and the figures over it had none of it
# in runs on a busy machine.
BOARD=164x88+636+449
board_face() { colour_in "$1" "$BOARD" 34,62,44; }

# The other master is an enemy: a click on his figure strikes. The search finds the middle of what
# shows of the figure; points below it are tried until one strikes. The point that struck is clicked
# again while it strikes: the two stand still side by side, and a goal's sparkles over the other pull the
# search's middle off his figure, onto the ground, where a plain click would walk the hero away. Strikes until the
# dev server has logged more than $2 lines matching $1; after each blow the command $3, when given, runs
# (the pointer stays where the blow left it: a move away turns the hero).
STRIKE_OFFSETS=("0 25" "-8 35" "0 15" "8 30" "0 45" "-5 5")
STRIKE_AT=0
strike_master_until() {
    local scored n hit= sx sy
    scored=$(dev_count "^# guild: $MASTER scores for Oakhold")
    for _ in $(seq 1 40); do
        [ "$(dev_count "$1")" -le "$2" ] || break
        if [ -n "$hit" ]; then
            read -r sx sy <<<"$hit"
        else
            shot aim
            read -r PX PY < <(player_centre aim)
            [ "$PX" != none ] || { client_worked 50; continue; }
            read -r DX DY <<<"${STRIKE_OFFSETS[$STRIKE_AT]}"
            sx=$((PX + DX)) sy=$((PY + DY))
        fi
        # Shift held: a click that meets the ground, the figure having moved, walks the hero nowhere.
        xdotool keydown shift
        click_at "$sx" "$sy"
        xdotool keyup shift
        client_worked 80
        [ -z "${3:-}" ] || eval "$3"
        n=$(dev_count "^# guild: $MASTER scores for Oakhold")
        if [ "$n" -gt "$scored" ]; then
            hit="$sx $sy"
        else
            [ -n "$hit" ] || STRIKE_AT=$(((STRIKE_AT + 1) % ${#STRIKE_OFFSETS[@]}))
            hit=
        fi
        scored=$n
    done
    wait_dev_more "$1" "$2"
}
