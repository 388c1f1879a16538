#!/usr/bin/env bash
# The third class by a quest, with a real client: a second-class hero of level 200, the smith's first
# two quests behind him and the third-class quest running, brings the jewel it asks for. Talked to, the
# smith's window offers the finish; its accept is answered with the class-change reward (A3 kind 204):
# the store holds the third class, and the client shows the reward's lights on the hero (effects 423 to
# 425 and the spiral 398 of sub-type 1). Pictures in the build folder's e2e_output/third_class_quest.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/third_class_quest
rm -rf "$KEEP"
mkdir -p "$KEEP"

QUEST=5            # the sample set's third-class quest at the smith: one jewel (group 14, index 13)
SECOND_CLASS=16    # the server's class byte of the first base class's second class
THIRD_CLASS=24
EVENT_CLOCK=$(quiet_event_clock) start_beside_npc 229
NAME=$(stored_characters "$ACCOUNT" | head -1)
close_client
store_sql 'UPDATE characters SET x = 125, y = 125, level = 200, class = ? WHERE name = ?' "$SECOND_CLASS" "$NAME"
for q in 0 1; do
    store_sql 'INSERT OR REPLACE INTO quest_states (name, quest, state, kills) VALUES (?, ?, 2, 0)' "$NAME" "$q"
done
store_sql 'INSERT OR REPLACE INTO quest_states (name, quest, state, kills) VALUES (?, ?, 1, 0)' "$NAME" "$QUEST"
store_sql 'DELETE FROM items WHERE owner = ? AND place >= 12' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 20, ?, 0, 1)' "$NAME" $((14 * 512 + 13))
start_and_log_in
enter_world entered
[ "$(entered_name)" = "$NAME" ] || fail "entered as $(entered_name), not $NAME"

# The smith's window offers the finish, and its accept asks for the reward.
accept_quest_finish "$QUEST"
wait_dev "^# quest: $NAME finishes quest $QUEST for the third class (class byte 18)"
[ "$(store_sql 'SELECT class FROM characters WHERE name = ?' "$NAME")" = "$THIRD_CLASS" ] ||
    { keep_logs; fail "the store does not hold the third class"; }
# The reward's lights on the hero.
for made in "423 0" "424 0" "425 0" "398 1"; do
    wait_until 'made_match_since "$REACH_START" "effect $1"' 20 "" "$made" ||
        { keep_logs; fail "the reward made no effect $made"; }
done
shot rewarded
log_has 'Strange packet' && { keep_logs; fail "the client logged a strange packet"; }
keep_logs
close_client
echo "third_class_quest: ok"
