#!/usr/bin/env bash
# A summoner's creature fights beside the hero: a new class-5 hero enters with its class's summoning
# skills from the dev server, two tiles from one weak monster; a right click on the monster casts the
# first (the area magic request reaches the dev server, which tells the cast back), the creature
# appears where it was called and strikes the monster with its life of blows until it dies, and the
# kill's experience is the hero's. Before it, a summoner whose name holds the summons' hidden word
# casts the same summon with no request, and the first request that goes carries the first serial. The
# other's name holds the chat's maker's word behind a three-byte character: its plain chat line stays
# home, one beginning with "!" goes and shows over it.
# Pictures in the build folder's e2e_output/summon.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/summon
rm -rf "$KEEP"
mkdir -p "$KEEP"

# Life for two of the summon's blows at level 1, and no blows of its own.
printf '0\t0\t152\t125\t3\t600\t0\n' >"$WORK/run/Data/Server/spawns.txt"
printf '0\t2\t20\t1\t2\t1\t0\t5000\t30\t12\t0\t0\t0\t0\n' >"$WORK/run/Data/Server/monsters.txt"
start_devserver
# The sample account holds no summoner's card: the hero is made and then stored as a summoner, which
# the next start's character list shows.
log_in_first_character Callowmere
close_client
store_sql 'UPDATE characters SET class = ? WHERE name = ?' $((5 << 5)) "$NAME"
store_place "$NAME" 0 150 125 3 || fail "no $NAME in the store to place"
# It moves to the second place under a name holding the chat's maker's word behind a three-byte
# character (ten bytes), which does not keep summons home; in the first place a summoner whose name
# holds the word that does.
STAFF=$'\xe2\x82\xachalvorn' HIDDEN=Auemzbyd
python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1], timeout=5)
db.row_factory = sqlite3.Row
with db:
    db.execute("UPDATE characters SET name = ?, slot = 1 WHERE name = ?", sys.argv[3:1:-1])
    db.execute("UPDATE items SET owner = ? WHERE owner = ?", sys.argv[3:1:-1])
    row = dict(db.execute("SELECT * FROM characters WHERE name = ?", (sys.argv[3],)).fetchone())
    row.update(name=sys.argv[4], slot=0)
    db.execute("INSERT INTO characters (%s) VALUES (%s)" % (", ".join(row), ", ".join("?" * len(row))), list(row.values()))' \
    "$WORK/run/Data/Server/world.db" "$NAME" "$STAFF" "$HIDDEN"
NAME=$STAFF
# Right clicks on the monster, found in a fresh picture $1 each time, until the test $2 holds (eight at
# most); false when it never did.
cast_at_monster_until() {
    for _ in $(seq 1 8); do
        eval "$2" && return 0
        shot "$1"
        read -r MX MY < <(creature_centre "$1")
        [ "$MX" != none ] || { keep_logs; fail "no monster in the picture"; }
        right_click_at "$MX" "$MY"
        wait_until "$2" 4 || true
    done
    eval "$2"
}
start_and_log_in
enter_world hidden
[ "$(entered_name)" = "$HIDDEN" ] || { keep_logs; fail "the first place entered $(entered_name), not $HIDDEN"; }
xdotool mousemove --window "$WID" 400 20
# Its right click on the monster casts the lesser summon's circles and beast with no request, so the
# skill serial stays where it was.
casts=$(dev_count '^gs C[13] 1E ')
beasts=$(reach_count effect 443 0)
cast_at_monster_until hidden_aim '[ "$(reach_count effect 443 0)" -gt "$beasts" ]' ||
    { keep_logs; fail "$HIDDEN's right click cast no summon"; }
[ "$(dev_count '^gs C[13] 1E ')" = "$casts" ] || { keep_logs; fail "$HIDDEN's summon went to the dev server"; }
# To the character scene and in again as the other summoner, in the second place.
scenes=$(log_count '> Character scene init success\.')
leave_by_menu 83 1 character
wait_log_more '> Character scene init success\.' "$scenes"
client_worked "$CLOCK_TICKS"
click_at 288 400
enter_world start
dev_has "^# world: $NAME enters world 0 at 150,125\$" || { keep_logs; fail "$NAME did not enter where its place was written"; }
xdotool mousemove --window "$WID" 400 20

# Under that name a plain chat line stays home; one that begins with "!" goes (its name field the
# name's ten bytes, its text masked: seven bytes with the zero) and shows over the hero.
FIELD="E2 82 AC 68 61 6C 76 6F 72 6E"
BALLOON=300x140+250+90
shot staff_quiet
for line in "kept home" "!heard"; do
    open_chat_input
    xdotool type --delay 60 "$line"
    xdotool key Return
done
wait_dev "^gs C1 00 -- \[$FIELD "
grep "^gs C1 00 -- \[$FIELD " "$DEVLOG"
[ "$(grep "^gs C1 00 -- \[$FIELD " "$DEVLOG" | head -1)" = "gs C1 00 -- [$FIELD ** ** ** ** ** ** **]" ] ||
    { keep_logs; fail "a plain line went out under a name holding the maker's word"; }
shot_until staff_said '[ "$(region_change staff_quiet staff_said "$BALLOON")" -gt 150 ]' 10 || true
[ "$(region_change staff_quiet staff_said "$BALLOON")" -gt 150 ] ||
    { keep_logs; fail "the line beginning with ! does not show over the hero"; }

# The class's first skill, the lesser summon, is the selected one: a right click on the monster casts it.
casts=$(dev_count '^gs C[13] 1E -- \[00 DF ')
went=0
cast_at_monster_until aim '[ "$(dev_count "^gs C[13] 1E -- \[00 DF ")" -gt "$casts" ]' && went=1
grep '^gs C[13] 1E ' "$DEVLOG" | tail -1 || true
[ "$went" = 1 ] || { keep_logs; fail "a right click on the monster cast no summon"; }
# The first request that went takes the first serial, the frame's last byte.
SERIAL=$(grep '^gs C[13] 1E -- \[00 DF ' "$DEVLOG" | head -1 | sed 's/.* \([0-9A-F][0-9A-F]\)\]$/\1/')
[ "$SERIAL" = 01 ] || { keep_logs; fail "the first summon that went carries serial $SERIAL, not 01"; }
wait_dev "^# pets: $NAME calls summon 223 at "
# The client is told the cast and sees the creature appear under its owner's name.
wait_until '[ "$(reach_count game 30 -1)" -gt 0 ] && [ "$(reach_count game 31 -1)" -gt 0 ]' 10 \
    "the client was not told the summoning and its creature"
shot summoned
xdotool mousemove --window "$WID" 400 20
WAIT_STEP=0.25 wait_until 'dev_has "^# fight: monster 0200 killed by slot "' 10 || true
dev_has '^# fight: monster 0200 killed by slot ' || { keep_logs; fail "the summon did not kill the monster"; }
grep "^# pets: the summon 223 of $NAME" "$DEVLOG"
[ "$(dev_count "^# pets: the summon 223 of $NAME strikes monster 0200")" -ge 1 ] || { keep_logs; fail "the kill was not the summon's"; }
kill_gave_experience "$NAME" "the summon's kill"
shot killed
keep_logs
close_client
echo "summon: ok"
