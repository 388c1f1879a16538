#!/usr/bin/env bash
# The far-reaching classes' skills cast as their players cast them, each checked by the effects its
# cast and the dev server's answer made. One new hero beside a monster that never strikes back enters
# once a class, its skills on the hot keys 1 to 9 of its saved options: a key chooses the skill and a
# right click on the monster casts it. The wizard: the swell of wizardry on itself, then the buffs the
# operator gives it, each with its mark on the hero; the archer with a bow and arrows: the ring of
# light; the summoner with a book of level 12 in its left hand, which shows the book's ring and its
# spirit as the hero stands: the two greater summons, the first throwing its three knives and marks;
# with each other book its own spirit. Pictures in the build folder's e2e_output/skill_casts_ranged.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/skill_casts_ranged
rm -rf "$KEEP"
mkdir -p "$KEEP"

# A monster two tiles east with life for many skills, which never strikes back.
printf '0\t0\t152\t125\t3\t600\t0\n' >"$WORK/run/Data/Server/spawns.txt"
printf '0\t2\t5000\t1\t2\t1\t0\t5000\t30\t12\t0\t0\t0\t0\n' >"$WORK/run/Data/Server/monsters.txt"
start_devserver
log_in_first_character Farcaster
close_client
stop_devserver

# The wizard, then the buffs the operator gives it: the skull ring of the strength taken (58), the
# violet glow on its bones (82) and the two curse marks of the summoner's spirits (75, 74).
casts_of 0 wizard "233 effect.502.0" "buff:58 effect.32226.0" \
    "buff:82 effect.505.0" "buff:75 effect.433.1" "buff:74 effect.434.1"
# The bow in the left hand, arrows in the right.
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 1, 2048, 0, 30)' "$NAME"
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 0, 2063, 0, 255)' "$NAME"
casts_of 2 archer "234 effect.32291.0"
store_sql 'DELETE FROM items WHERE owner = ? AND place IN (0, 1)' "$NAME"
# The books (5/21 to 5/23) in the left hand.
book=2581
for spirit in 433 434 435; do
    store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 1, ?, 12, 20)' "$NAME" "$book"
    if [ "$spirit" = 433 ]; then
        casts_of 5 "summoner_$book" "none effect.432.0 effect.$spirit.0" \
            "224 effect.444.2 effect.446.2 effect.447.2 effect.448.2 effect.449.2 effect.450.2 effect.451.2" \
            "225 effect.445.[0-9]"
    else
        casts_of 5 "summoner_$book" "none effect.$spirit.0"
    fi
    store_sql 'DELETE FROM items WHERE owner = ? AND place = 1' "$NAME"
    book=$((book + 1))
done
store_sql 'DELETE FROM hero_options WHERE name = ?' "$NAME"

echo "skill_casts_ranged: ok"
