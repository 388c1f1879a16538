#!/usr/bin/env bash
# A monster that casts its blows with a skill: beside a new hero, the monster's skill 40 (a throw) is told
# to the client before each blow, and the blow that kills the hero names the skill, so its body is thrown
# from the monster. The dev server logs the casts and the death of that skill; the client's reach log
# names the monster's skill and the death it took. Pictures in the build folder's e2e_output/monster_skills.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/monster_skills
rm -rf "$KEEP"
mkdir -p "$KEEP"

# The monster strikes 40 every two seconds from one tile: a new hero's life lasts two blows.
printf '0\t40\n' >"$WORK/run/Data/Server/monster_casts.txt"
enter_beside_monster Thornwick $'0\t2\t50\t40\t40\t1\t0\t2000\t30\t12\t0\t0\t0\t0' entered

wait_dev "^# fight: monster 0200 casts skill 40 at $NAME\$"
wait_until '[ "$(reach_count game 105 -1)" -gt 0 ]' 10 "the client got no monster's skill"
wait_until 'dev_has "^# fight: $NAME is killed by monster 0200 with skill 40\$"' 30 || true
dev_has "^# fight: $NAME is killed by monster 0200 with skill 40\$" ||
    { keep_logs; fail "the monster's skill did not kill $NAME: $(grep '^# fight: ' "$DEVLOG" | tail -3)"; }
wait_until '[ "$(reach_count game 23 -1)" -gt 0 ]' 10 "the client was not told the death"
shot thrown
[ "$(dev_count "^# fight: monster 0200 casts skill 40 at $NAME\$")" -ge 2 ] ||
    { keep_logs; fail "the killing blow was not told as a cast"; }
keep_logs
close_client
echo "monster_skills: ok"
