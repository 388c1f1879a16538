#!/usr/bin/env bash
# Monsters, objects and a weapon whose marks no other script plays, beside a hero of level 80 (of base
# class 1): the siege world's falling-blade monster (288) and its gatekeeper (104), who calls down its
# stone; Vavozuv in the hatchery bursting blue with his skill 36; the first Zedivez world's iron rider
# (352) loosing his bolt and its centaur archer (355) his arrows, from the bones their bodies name; in
# the first town type 49 throwing its flames, type 63 ringing its circle of staves with spell 50 and type
# 501 sparking from its bones; the swamp's Medusa (561) glowing at her bone 68; the fortress's shield
# guard (518) slashing the ground before him and its spark pillar sparking as its cycle starts; the
# Korvath knight (145) sparking with his spell; in the fortress's second world the archmage (515), struck
# dead by the hero's spark ring, falling with its two glow rings; last the rose mace in the hero's hand
# throwing its sparkles. The dev server logs the casts; the client's reach log names the effects.
# Pictures in the build folder's e2e_output/monster_marks.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
source "$(dirname "$0")/lib/ring_kills.bash"
KEEP=$BUILD/e2e_output/monster_marks
rm -rf "$KEEP"
mkdir -p "$KEEP"
SERVER_DATA=$WORK/run/Data/Server
# The monsters beside the hero's places (150,125; the hatchery's 104,125), each striking without harm
# from four tiles.
# The fortress's first two worlds hold only the monsters placed here.
awk -F'\t' '!(!/^#/ && ($1 == 69 || $1 == 70))' "$SERVER_DATA/spawns.txt" >"$WORK/spawns.txt"
mv "$WORK/spawns.txt" "$SERVER_DATA/spawns.txt"
printf '%s\n' $'30\t288\t152\t125\t3\t300\t0' $'30\t104\t148\t125\t3\t300\t0' $'58\t459\t106\t125\t3\t300\t0' \
    $'37\t352\t152\t125\t3\t300\t0' $'37\t355\t148\t125\t3\t300\t0' $'0\t49\t152\t125\t3\t300\t0' \
    $'0\t63\t148\t125\t3\t300\t0' $'0\t501\t150\t127\t3\t300\t0' $'56\t561\t152\t125\t3\t300\t0' \
    $'69\t518\t152\t125\t3\t300\t0' $'24\t145\t152\t125\t3\t300\t0' $'70\t515\t151\t125\t3\t300\t0' >>"$SERVER_DATA/spawns.txt"
# The archmage falls to one blow and strikes none.
awk -F'\t' -v OFS='\t' '!/^#/ && ($1 == 459 || $1 == 515) { $4 = 0; $5 = 0; $6 = 4 }
    !/^#/ && $1 == 515 { $3 = 1; $7 = 0; $8 = 60000 } { print }' "$SERVER_DATA/monsters.txt" >"$WORK/monsters.txt"
for type in 288 104 352 355 49 63 518 145; do printf '%s\t60\t3000\t0\t0\t4\t100\t1800\t2000\t500\t0\t0\t0\t0\n' "$type"; done \
    >>"$WORK/monsters.txt"
mv "$WORK/monsters.txt" "$SERVER_DATA/monsters.txt"
# Only a cast starts a monster's blow in the client: Vavozuv bursts with his skill 36 (action 8), the
# shield guard slashes with his 45, the others cast skill 1, their plain blow (the archmage's spells
# would carry the hero off).
{
    grep -v '^\(459\|518\|515\)\b' "$SERVER_DATA/monster_casts.txt"
    printf '%s\t%s\n' 459 36 288 1 104 1 352 1 355 1 49 1 518 45 515 1
} >"$WORK/monster_casts.txt"
mv "$WORK/monster_casts.txt" "$SERVER_DATA/monster_casts.txt"
# Type 63's blow is its spell 50, the Korvath knight's its spell 17.
printf '%s\t%s\n' 63 50 145 17 >>"$SERVER_DATA/monster_magic.txt"
raise_visitor

# The siege world (30): the falling-blade monster (288) drops its blade every tick (32215); the
# gatekeeper (104) calls its stone from above itself at tick 5 of its blow (687).
visit 30 150 125 siege
made_then_leave siege 32215/0 687/0

# The hatchery (58): Vavozuv's skill 36 (action 8) bursts blue at frame 6.6: the flash (32279) and the
# rings around him and below him (32393/0, 32393/1).
visit 58 104 125 hatchery
wait_casts 58 459 36
made_then_leave hatchery 32279/0 32393/0 32393/1

# The first Zedivez world (37): the iron rider (352, model 718) looses his bolt from his bow's bone at
# tick 10 of his blow (400), the centaur archer (355, model 721) his arrows at tick 14 (401).
visit 37 150 125 zedivez_first
made_then_leave zedivez_first 400/0 401/0

# The first town (0): type 49 (model 647) throws its flame from its bone 63 every fifth tick of its blow
# (32090); type 63 rings eighteen staves round itself at tick 14 of its spell 50 (3705); type 501 (model
# 641) sparks from its bones 57 to 91 as it is drawn (516/1).
visit 0 150 125 first_town
made_then_leave first_town 32090/0 3705/0 516/1

# The swamp (56): the Medusa (561, model 802) glows at her bone 68 as she is drawn (32289).
visit 56 150 125 swamp
made_then_leave swamp 32289/0

# The fortress (69): the shield guard (518, model 788) slashes the ground ahead of him between frames 4
# and 5 of his skill 45 (action 4: 553).
visit 69 150 125 fortress
wait_casts 69 518 45
made_then_leave fortress 553/0

# By the fortress's spark pillar (object 115, two tiles south-west of the hero): at the start of each
# cycle of its animation it sparks from its bone 9 (517).
visit 69 122 122 spark_pillar
wait_made effect 517/0
shot spark_pillar
close_client

# The first Korvath world (24): the knight (145) casts his spell 17 in his second attack (action 4) and
# at its tick 14 sparks round himself (32135).
visit 24 150 125 korvath
wait_key_casts "$(key_of 24 145 152 125)" spell 17
made_then_leave korvath 32135/0

# The fortress's second world (70): the archmage (515, model 785), a tile east of the hero, who now
# rings out a wizard's spark ring (skill 9), falls and starts its two glow rings in the first fifth of a
# frame of its fall (403/1, 403/2).
store_sql 'UPDATE characters SET class = 0 WHERE name = ?' "$NAME" >/dev/null
printf '0\t9\n' >"$SERVER_DATA/class_skills.txt"
visit 70 150 125 archmage
ring_until_killed 1
made_then_leave archmage_fall 403/1 403/2

# The first town again with the rose mace (2 * 512 + 16, model 2177) in the hero's right hand: now and
# then it throws a sparkle from its bone 24 (497).
store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 0, 1040, 0, 255)' "$NAME"
visit 0 150 125 rose_mace
wait_made effect 497/0
shot rose_mace
world_made 0
keep_logs
close_client
no_unloaded_pictures
echo "monster_marks: ok"
