#!/usr/bin/env bash
# The sample set's summoner (Briarveil, the second character of the account rook) casts her targeted
# skills on a monster two tiles east that never strikes back, each chosen by a hot key her saved options
# put it on and cast by a right click on the monster. The thorn tether (214) goes to the dev server at the
# monster's tile with its key; the dev server strikes the monster, tells the cast and then its use on
# the monster, and the client, at the cast's end, links the summoner to the monster (effect 220), whose
# ghost trails (ribbon 32375) run between them. The spark orb (216) goes the same way and its ball
# (effect 216) flies to the monster. Pictures in the build folder's e2e_output/summoner_skills.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/summoner_skills
rm -rf "$KEEP"
mkdir -p "$KEEP"

# A monster two tiles east with life for many skills, which never strikes back.
printf '0\t0\t152\t125\t3\t600\t0\n' >"$WORK/run/Data/Server/spawns.txt"
printf '0\t2\t5000\t1\t2\t1\t0\t5000\t30\t12\t0\t0\t0\t0\n' >"$WORK/run/Data/Server/monsters.txt"
read_sample_account 4
NAME=Briarveil
store_place "$NAME" 0 150 125 3 || fail "no $NAME in the sample store"
# The tether on the hot key 1, the orb on 2.
store_sql "INSERT OR REPLACE INTO hero_options (name, block) VALUES (?, X'$(keys_block 214 216)')" "$NAME"
start_devserver
start_and_log_in
# The stage's second place (slot 1) stands right of the first.
at 288 400
shot_until picked '[ "$(bright_in picked 120x60+228+440)" -gt 0 ]' 5 || true
enter_world entered
[ "$(entered_name)" = "$NAME" ] || { keep_logs; fail "the click on the second character chose $(entered_name)"; }
xdotool mousemove --window "$WID" 400 20

# The skill $1 (the hot key $2) at the monster (key 0200) on its tile 152,125, the serial slot empty:
# the request, the monster hit by it, the cast and the use told back, and the effects $3 (reach lines,
# a dot for each blank) made by the client.
casts_at_monster() {
    local skill=$1 key=$2 code session made
    code=$(printf '%02X %02X' $((skill >> 8)) $((skill & 255)))
    session=$(reach_lines)
    xdotool key "$key"
    cast_on_monster "^gs C[13] 1E -- \\[$code 98 7D .. 00 00 02 00 00\\]\$" ||
        { keep_logs; fail "skill $skill did not go out at the monster's tile with its key: $(grep '^gs C[13] \(19\|1E\) ' "$DEVLOG" | tail -3)"; }
    grep "^gs C[13] 1E -- \[$code " "$DEVLOG" | tail -1
    wait_dev "^# fight: skill $skill of slot [0-9]* hits monster 0200 for [0-9]*\$"
    wait_until 'reached_anew game 30 -1 && reached_anew game 25 -1' 10 \
        "the client was not told the cast of skill $skill and its use on the monster"
    for made in $3; do
        wait_until 'made_match_since "$2" "$1"' 15 "" "$made" "$session" ||
            { keep_logs; fail "skill $skill made no $made: $(made_since "$session")"; }
    done
    shot "cast_$skill"
    echo "skill $skill made $(made_since "$session")"
}
casts_at_monster 214 1 "effect.220.0 ribbon.32375.0"
casts_at_monster 216 2 "effect.216.0"
no_unloaded_pictures
keep_logs
close_client
stop_devserver

echo "summoner_skills: ok"
