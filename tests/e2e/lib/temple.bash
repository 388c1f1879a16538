# Shared steps of the Durizi Ridazi scripts: the run copy's one temple, a hero and its rival of the first
# temple's band entering on the two sides, the match's start and its panel, the skill wheel and the
# aim at the rival. Sourced after common.bash and event_rounds.bash.

# The herald a tile east of the start and the spawn rows $@, nothing else; nothing on the ground. The
# temple opens 45 s, runs 40 s, shows its result 60 s; three skill points to start. Those times pass on
# a held clock that the script moves once the steps they bound are done: on the real one a loaded
# machine let the open time run out between the two entries. It is held at minute 7 of this hour, when
# no timetable row opens anything. The rival (sample account 2, RIVAL, RIVAL_WID, CLIENT2) enters
# first, then the hero (HERO, HERO_WID, HERO_CLIENT); the rival steps two tiles aside, and the match
# starts: the hero's window is the current one, its temple's panel in picture "panel".
temple_match_started() {
    only_spawns $'0\t233\t126\t125\t3\t0\t0' "$@"
    grep '^#' "$WORK/run/Data/Server/drops.txt" >"$WORK/drops.txt"
    mv "$WORK/drops.txt" "$WORK/run/Data/Server/drops.txt"
    { grep '^#' "$WORK/run/Data/Server/cursed_temples.txt"; printf 'dusk\t21\t1\t233\t160\t4\t10\t45\t40\t60\t3\t8000\n'; } \
        >"$WORK/cursed_temples.txt"
    mv "$WORK/cursed_temples.txt" "$WORK/run/Data/Server/cursed_temples.txt"
    EVENT_CLOCK=$(quiet_event_clock) start_devserver
    # The rival, of the same band and with the same ticket, in the town first, its window on the right:
    # its game slot comes before the hero's, and the dev server serves the slots in their order.
    second_run
    read_sample_account 2
    ENTRY_LEVEL=230 hero_with_entry_item Larkspur 6707 1
    xdotool windowmove --sync "$WID" 1000 0
    RIVAL=$NAME RIVAL_WID=$WID CLIENT2=$CLIENT CLIENT="" OTHER_WID=$WID
    RUNDIR=$WORK/run XDG_CONFIG_HOME=$WORK/config
    read_sample_account
    # A hero of the first temple's band (220 to 270) with only the first temple's ticket.
    ENTRY_LEVEL=230 hero_with_entry_item Ironvale 6707 1
    xdotool windowmove --sync "$WID" 0 0
    HERO_WID=$WID HERO_CLIENT=$CLIENT HERO=$NAME
    grep -q "^# world: $NAME sees $RIVAL\$" "$DEVLOG" || { keep_logs; fail "$NAME does not see $RIVAL in the town"; }

    echo "event dusk start" >"$DEVCONTROL"
    wait_dev '^# temple: dusk opens for entry'
    temple_entered before_talk entry allied
    grep "^# world: $NAME goes through gate 160 to world 45 " "$DEVLOG" ||
        { keep_logs; fail "$NAME did not arrive at gate 160 of world 45"; }
    WID=$RIVAL_WID NAME=$RIVAL CLIENT=$CLIENT2
    xdotool windowfocus --sync "$WID"
    temple_entered rival_before_talk rival_entry illusion
    # Both arrive on one tile: the rival steps two tiles aside, in reach of the bind (four tiles).
    xdotool mousemove --window "$WID" 400 20
    shot_until rival_temple '[ "$(view_colours rival_temple)" -gt 500 ]' 20 || true
    click_ground "$WID" 500 330 "$RIVAL"
    wait_walk_over "$RIVAL"
    WID=$HERO_WID NAME=$HERO CLIENT=$HERO_CLIENT
    xdotool windowfocus --sync "$WID"
    xdotool mousemove --window "$WID" 400 20
    shot_until temple '[ "$(view_colours temple)" -gt 500 ]' 20 || true
    [ "$(view_colours temple)" -gt 500 ] || { keep_logs; fail "the temple's world is not drawn"; }
    [ "$(store_sql 'SELECT COUNT(*) FROM items WHERE owner = ? AND type = 6707' "$NAME")" = 0 ] ||
        { keep_logs; fail "the ticket was not used up"; }

    # The open time is up and the match starts: the temple's panel (its skill frame and map, 128 x 218
    # at (512, 179)) shows.
    echo "clock +45000" >"$DEVCONTROL"
    wait_dev '^# temple: dusk starts with 2 players'
    see_changed panel temple 160x272+640+224 3000 "temple's panel"
}

# NAME talks to the herald (picture $1 before, $2 with the entry window, 230 x 252 at (205, 80) of the
# interface) and its enter button (54 wide at (235, 283)) takes the ticket in: NAME arrives in the
# temple on the side $3.
temple_entered() {
    local loads
    xdotool mousemove --window "$WID" 400 20
    shot "$1"
    TEMPLE_BEFORE=$1
    open_npc_window "^# temple: $NAME talks to the temples' herald" "$2" npc_patch_centre temple_entry_drawn ||
        { keep_logs; fail "the herald's talk opened no entry window for $NAME"; }
    grep "^# temple: $NAME talks to the temples' herald (level 230, open)" "$DEVLOG" ||
        { keep_logs; fail "the herald did not take $NAME for the open first temple"; }
    loads=$(dev_count '^gs C[13] F3 12')
    read -r BX BY < <(layout_point 262 294)
    click_at "$BX" "$BY"
    wait_dev "^# temple: $NAME enters dusk on the $3 side"
    wait_dev_more '^gs C[13] F3 12' "$loads"
}
temple_entry_drawn() { [ "$(region_change "$TEMPLE_BEFORE" "$1" 287x315+256+100)" -gt 20000 ]; }

# The wheel over the skill frame's picture (at 685, 267 of the window) turns the event skill: button 4
# up to the next, 5 down. The frame shows the chosen skill's cost in red left of the points (at 735,
# 260); a turn the loaded client missed is made again until that digit differs from picture $1's in
# picture $2.
turn_skill() {
    local before=$1 pic=$2
    for _ in 1 2 3 4; do
        xdotool mousemove --window "$WID" 685 267
        sleep 0.3
        xdotool click "$3"
        xdotool mousemove --window "$WID" 400 20
        shot_until "$pic" '[ "$(region_change "$before" "$pic" 12x16+735+260)" -gt 15 ]' 3 && return
    done
    keep_logs
    fail "the wheel did not turn the event skill"
}

# The rival as the hero's picture $1 shows it: the figure's coloured middle is not always on its box,
# so points round it are tried with the plain right button, which the dev server logs as a refused
# strike at the rival, until one hits; AIMED is that point ("X Y"), on the rival's tile, the hero's
# target tile, from which the event skills reach. (Outside a duel a blow at a player strikes him, a
# player kill: that is logged as his strike.)
aim_at_rival() {
    local px py d struck strikes="^# \(fight: slot [0-9]* strikes [0-9A-F]*, .*: refused\|pk: $NAME strikes $RIVAL for \)"
    read -r px py < <(player_centre "$1")
    [ "$px" != none ] || { keep_logs; fail "$RIVAL is not drawn in the temple for $NAME"; }
    AIMED=""
    for d in "0 0" "0 -20" "0 20" "-10 -10" "10 10" "0 -40" "0 40"; do
        set -- $d
        struck=$(dev_count "$strikes")
        right_click_at $((px + $1)) $((py + $2))
        wait_until '[ "$(dev_count "$strikes")" -gt "$struck" ]' 3 && { AIMED="$((px + $1)) $((py + $2))"; return; }
    done
    keep_logs
    fail "$NAME could not point at $RIVAL"
}
