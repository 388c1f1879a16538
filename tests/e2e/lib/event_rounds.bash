# Shared steps of the timed event scripts: a hero with only an entry item, its talk to the herald, the
# entry window and its stage button, the arrival in the event's world and the start notice.
# Sourced after common.bash.

# The dev server's line $2 within $1 seconds (a round's own timers run longer than wait_dev waits).
wait_dev_within() {
    local end=$((SECONDS + $1))
    while [ "$SECONDS" -lt "$end" ] && ! dev_has "$2"; do sleep 0.5; done
    wait_dev "$2"
}

# The sample account's first character (made as $1 when there is none), of level 20 (ENTRY_LEVEL when
# set) without zen and with only the entry item of type $2 and level $3 in its bag, in the first cell, in
# the town's world (picture "town"). NAME is its name.
hero_with_entry_item() {
    start_and_log_in
    if log_has '^\[ReceiveList Count 0 '; then make_character "$1" 0; fi
    NAME=$(stored_characters "$ACCOUNT" | head -1)
    close_client
    store_level_zen "$NAME" "${ENTRY_LEVEL:-20}" 0 || fail "no character $NAME to raise"
    store_sql 'DELETE FROM items WHERE owner = ? AND place >= 12' "$NAME"
    store_sql "INSERT INTO items (owner, place, type, level, durability) VALUES (?, 12, $2, $3, 1)" "$NAME"
    # ENTRY_MOUNT: an item type laid in the bag's last cell (63, wire slot 75) too.
    [ -z "${ENTRY_MOUNT:-}" ] ||
        store_sql "INSERT INTO items (owner, place, type, level, durability) VALUES (?, 75, $ENTRY_MOUNT, 0, 255)" "$NAME"
    start_and_log_in
    enter_world town
}

# The operator opens the event $1; the hero talks to its herald and the entry window opens; the first
# stage's button, whose middle is at the layout point 546,$2, takes the hero through gate $3 into world
# $4, drawn in picture $5, its entry item (type $6) used up.
enter_event_round() {
    local event=$1 buttonY=$2 gate=$3 world=$4 pic=$5 item=$6 changed loads
    echo "event $event start" >"$DEVCONTROL"
    wait_dev "^# event: $event opens for entry"
    shot before_talk
    open_npc_window "^# event: $NAME talks to the herald of $event" entry ||
        { keep_logs; fail "the herald's talk opened no entry window"; }
    # The entry window stands at (450, 0) of the 640 x 480 interface, 190 x 429, scaled by 1.25.
    changed=$(region_change before_talk entry 237x536+563+0)
    echo "changed pixels where the entry window stands: $changed"
    [ "$changed" -gt 20000 ] || { keep_logs; fail "the herald's talk opened no entry window ($changed pixels changed)"; }
    loads=$(dev_count '^gs C[13] F3 12')
    read -r BX BY < <(layout_point 546 "$buttonY")
    click_at "$BX" "$BY"
    wait_dev "^# event: $NAME enters $event"
    grep "^# world: $NAME goes through gate $gate to world $world " "$DEVLOG" ||
        { keep_logs; fail "$NAME did not arrive at gate $gate of world $world"; }
    wait_dev_more '^gs C[13] F3 12' "$loads"
    xdotool mousemove --window "$WID" 400 20
    shot_until "$pic" '[ "$(view_colours "$pic")" -gt 500 ]' 20 || true
    [ "$(view_colours "$pic")" -gt 500 ] || { keep_logs; fail "the world of $event is not drawn"; }
    [ "$(store_sql "SELECT COUNT(*) FROM items WHERE owner = ? AND type = $item" "$NAME")" = 0 ] ||
        { keep_logs; fail "the entry item was not used up"; }
}

# The start notice of event $1, told within $2 seconds, centred on (320, 410) of the interface, counting
# down the last 30 s: picture "notice" against picture $3.
see_start_notice() {
    # Named: the check is run inside shot_until, whose own $3 is its time limit.
    local changed before=$3
    wait_dev_within "$2" "^# event: $1 begins in 30 s, 1 told"
    shot_until notice '[ "$(region_change "$before" notice 520x30+140+497)" -gt 300 ]' 10 || true
    changed=$(region_change "$before" notice 520x30+140+497)
    echo "changed pixels where the start notice shows: $changed"
    [ "$changed" -gt 300 ] || { keep_logs; fail "no start notice ($changed pixels changed)"; }
}

# The patches of a monster's body in picture $1 of more than 30 pixels, the castles' timer panel left
# out (its orange and red would be taken for one): a line "PIXELS X Y" each, X Y the middle of its box.
# The hero is not left out: beside it a monster stands where the hero's place is (after a walk to it,
# often right below the hero), and the hero's own specks of the hue make a smaller patch than a body.
body_patches() {
    search_view "$1" "" -fill black -draw 'rectangle 636,430 799,529' -colorspace HSL \
        -channel R -fx "$BODY_HUE" -separate -define connected-components:verbose=true \
        -connected-components 8 null: 2>/dev/null |
        awk '$NF == "gray(255)" && $4 > 30 { split($2, b, /[x+]/); printf "%d %d %d\n", $4, b[3] + b[1] / 2, b[4] + b[2] / 2 }'
}
# The middle of the largest of them that stands still in a second picture of a later frame, for a
# monster that does not wander: flying monsters and effects of a body's colour can be larger than it,
# but they move in every frame. With $2 $3 $4 only a patch within $4 pixels of $2,$3 counts. "X Y", or
# "none" (the hero walking: the monster moves with the view).
still_body_centre() {
    # Prefixed: the check runs inside shot_until, whose own names must not hide these.
    local _sb_first=$1 found
    # A starved client may not have drawn between the two pictures: the second is taken until the view
    # changed.
    shot_until still_again '[ "$(region_change "$_sb_first" still_again 800x530+0+0)" -gt 0 ]' 5 || true
    body_patches "$_sb_first" >"$WORK/patches_first.txt"
    body_patches still_again >"$WORK/patches_again.txt"
    found=$(awk -v ex="${2:-0}" -v ey="${3:-0}" -v reach="${4:-0}" 'FNR == NR { x[FNR] = $2; y[FNR] = $3; n = FNR; next }
        { for (i = 1; i <= n; i++) if ((x[i] - $2) ^ 2 + (y[i] - $3) ^ 2 <= 16) break
          near = reach == 0 || ($2 - ex) ^ 2 + ($3 - ey) ^ 2 <= reach ^ 2
          if (i <= n && near && $1 > best) { best = $1; bx = $2; by = $3 } }
        END { if (best) print bx, by; else print "none" }' "$WORK/patches_first.txt" "$WORK/patches_again.txt")
    echo "still${4:+ within $4 of $2 $3}? patches $(tr '\n' ';' <"$WORK/patches_first.txt") then $(tr '\n' ';' <"$WORK/patches_again.txt")" >>"$KEEP/strikes.txt"
    echo "$found"
}

# Strikes the monster in view until the dev server logs $1 (at most 30 tries); false when it never did.
# Each try aims on a fresh picture, found by still_body_centre or by the function named $2, clicks, and
# waits for what the dev server logs of it: $1, a blow, or a walk (a click that walked the hero up to
# the monster or onto the ground beside it is aimed again from where the walk ended). A starved client
# takes many seconds over each, so no try is paced by a time. Fails once the round is over first (the
# dev server logs its end, or the hero went through a gate out of its world): strikes after that would
# land in town.
strike_until() {
    local try search=${2:-still_body_centre} ends gates blows stands
    local over='^# \(event\|arena\): [^ ]* \(ends\|closes\)' gone="^# world: $NAME goes through gate "
    local blow='^gs C[13] 11 ' walked="^# world: $NAME stands at "
    ends=$(dev_count "$over") gates=$(dev_count "$gone")
    echo "strikes for $1 from $(date +%T)" >>"$KEEP/strikes.txt"
    for try in $(seq 1 30); do
        dev_has "$1" && return 0
        if [ "$(dev_count "$over")" -gt "$ends" ] || [ "$(dev_count "$gone")" -gt "$gates" ]; then
            dev_has "$1" && return 0
            keep_logs
            fail "the round was over after $((try - 1)) tries and the dev server had not logged: $1 (the aims in $KEEP/strikes.txt)"
        fi
        shot aim
        read -r MX MY < <("$search" aim)
        # Each try's picture with where it clicked, for a failure's account.
        echo "strike $try at $(date +%T): $MX $MY" >>"$KEEP/strikes.txt"
        cp "$KEEP/aim.png" "$KEEP/strike_$try.png"
        # None: the search took its pictures until the view changed (the hero still walking).
        [ "$MX" != none ] || continue
        blows=$(dev_count "$blow") stands=$(dev_count "$walked")
        click_at "$MX" "$MY"
        # Off the monster, whose look under the cursor is not the next aim's to judge.
        xdotool mousemove --window "$WID" 400 20
        # A click the client let pass shows nothing within the limit.
        wait_until 'dev_has "$1" || [ "$(dev_count "$blow")" -gt "$blows" ] || [ "$(dev_count "$walked")" -gt "$stands" ]' \
            5 "" "$1" || true
        if [ "$(dev_count "$walked")" -gt "$stands" ]; then
            wait_walk_over "$NAME"
            echo "strike $try walked the hero to $(stood_at "$NAME")" >>"$KEEP/strikes.txt"
        fi
    done
    dev_has "$1"
}

# After the result of event $1 the hero goes through gate 4 home to the town's world 0, drawn. An arena
# names its gate $2 and world $3 and logs its close as $4 ("arena") within $5 seconds.
sent_home() {
    local loads gate=${2:-4} world=${3:-0}
    loads=$(dev_count '^gs C[13] F3 12')
    wait_dev_within "${5:-20}" "^# ${4:-event}: $1 closes, 1 sent home"
    grep "^# world: $NAME goes through gate $gate to world $world " "$DEVLOG" || { keep_logs; fail "$NAME was not sent home"; }
    wait_dev_more '^gs C[13] F3 12' "$loads"
    shot_until home '[ "$(view_colours home)" -gt 500 ]' 20 || true
}

# The run copy's spawns only $1 (the herald) and $2 (the event world's monster), nothing on the ground,
# and its one event the row $3.
event_sample() {
    local data=$WORK/run/Data/Server
    only_spawns "$1" "$2"
    grep '^#' "$data/drops.txt" >"$WORK/drops.txt"
    mv "$WORK/drops.txt" "$data/drops.txt"
    { grep '^#' "$data/events.txt"; printf '%s\n' "$3"; } >"$WORK/events.txt"
    mv "$WORK/events.txt" "$data/events.txt"
}

# Picture $1 taken until its region $3 differs from picture $2's in more than $4 pixels (15 s at most);
# otherwise the script fails: no $5.
see_changed() {
    # Prefixed: the check runs inside shot_until and wait_until, whose own names must not hide these.
    local _sc_pic=$1 _sc_before=$2 _sc_region=$3 _sc_least=$4 _sc_changed
    shot_until "$_sc_pic" '[ "$(region_change "$_sc_before" "$_sc_pic" "$_sc_region")" -gt "$_sc_least" ]' 15 || true
    _sc_changed=$(region_change "$_sc_before" "$_sc_pic" "$_sc_region")
    echo "changed pixels where the $5 stands: $_sc_changed"
    [ "$_sc_changed" -gt "$_sc_least" ] || { keep_logs; fail "no $5 ($_sc_changed pixels changed)"; }
}

# The timer panel of the castles and keeps, 124 x 81 at (513, 348), in picture "panel" once event $1
# has started (picture "notice" from before).
see_timer_panel() {
    wait_dev_within 40 "^# event: $1 starts with 1 players"
    see_changed panel notice 155x101+641+435 3000 "timer panel"
}

# A kill wins the round of event $1 and its result box, 230 x 207 at (205, 100) of the interface, shows
# in picture "result" against picture $2, its lines clear of its OK button; the hero's stored zen is then $3.
win_and_see_result() {
    strike_until "^# event: $1 ends won" || true
    dev_has "^# event: $1 ends won: 1 of 1 kills" || { keep_logs; fail "the round was not won"; }
    see_changed result "$2" 287x259+256+125 20000 "result box"
    # Its lines stand between its top and its OK button (54 x 30 at 88, 157 of the box), whose blue face
    # shows whole beneath them.
    local lines face
    lines=$(bright_in result 287x150+256+169)
    face=$(colour_in result 60x30+370+325 52,96,160)
    echo "bright pixels of the result lines: $lines; the OK button's face: $face of 1800"
    [ "$lines" -gt 300 ] || { keep_logs; fail "the result box shows no lines ($lines bright pixels)"; }
    [ "$face" -gt 1450 ] || { keep_logs; fail "the OK button is not clear of the result lines ($face pixels of its face)"; }
    [ "$(store_sql 'SELECT zen FROM characters WHERE name = ?' "$NAME")" = "$3" ] ||
        { keep_logs; fail "the reward was not stored"; }
}
