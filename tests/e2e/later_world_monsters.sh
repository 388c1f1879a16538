#!/usr/bin/env bash
# Monsters of the later worlds whose attacks no other script plays, fighting a hero of level 80 (of base
# class 1) beside them: Edrin's type 308 strikes the ground, the hunting ground's type 295 calls its
# lightning, the PK field's giants stamp, the quest world's monsters send their spirits and blade wave,
# the swamp's type 443 its spirit, the Rezedaz worlds' ice walker breathes its mist and their type 457
# its spray, Vavozuv in the hatchery calls his storm and the Zedivez tower's boss body its burning
# stones. The dev server logs the casts; the client's reach log names the effects. Pictures in the build
# folder's e2e_output/later_world_monsters.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/world_visits.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/later_world_monsters
rm -rf "$KEEP"
mkdir -p "$KEEP"
SERVER_DATA=$WORK/run/Data/Server
# The monsters beside the hero's places; the ice walker, Vavozuv and the PK field's fierce giant strike
# without harm from four tiles.
printf '%s\n' $'33\t308\t152\t125\t3\t300\t0' $'57\t454\t148\t125\t3\t300\t0' $'57\t457\t152\t125\t3\t300\t0' \
    $'31\t295\t152\t125\t3\t300\t0' $'63\t489\t152\t125\t3\t300\t0' $'63\t490\t148\t125\t3\t300\t0' \
    $'41\t410\t152\t125\t3\t300\t0' $'41\t412\t148\t125\t3\t300\t0' $'56\t443\t152\t125\t3\t300\t0' \
    $'39\t364\t148\t125\t3\t300\t0' >>"$SERVER_DATA/spawns.txt"
awk -F'\t' -v OFS='\t' '!/^#/ && ($1 == 454 || $1 == 459 || $1 == 490) { $4 = 0; $5 = 0; $6 = 4 } { print }' \
    "$SERVER_DATA/monsters.txt" >"$WORK/monsters.txt"
mv "$WORK/monsters.txt" "$SERVER_DATA/monsters.txt"
# Their effect ticks (10) need the long attack of base class 1.
raise_visitor

# Edrin (33): type 308 strikes the ground at tick 10 of his second attack (action 4: 372).
visit 33 150 125 edrin
wait_casts 33 308 1 1
made_then_leave edrin 372/0

# The hunting ground (31): type 295 (model 697) calls the lightning in his second attack (action 4:
# 370), which leaves the boss rock and its light where it struck (368, 369).
visit 31 150 125 hunting_ground
wait_casts 31 295 1 1
made_then_leave hunting_ground 370/0 368/0 369/0

# The PK field (63): the giants stamp in their second attack (action 4), leaving the burning giant's
# (489, model 773) red footprint (514) and the fierce giant's (490, model 772) violet one (515).
visit 63 150 125 pk_field
made_then_leave pk_field 514/0 515/0

# The third class change's quest world (41): type 410 (model 703) sends its two pairs of spirits to
# the hero at frame 4.5 of either attack (381/0, 381/1), type 412 (model 736) its blade wave at that
# frame of its sweep (skill 2, action 4: 379/2).
visit 41 150 125 quest_world
made_then_leave quest_world 381/0 381/1 379/2

# The swamp (56): type 443 (model 748) casts its spirit (spell 17) at the hero (485), which bursts into
# its orb (486).
visit 56 150 125 swamp
wait_key_casts "$(key_of 56 443 152 125)" spell 17
made_then_leave swamp 485/0 486/0

# The Zedivez tower (39): the boss body (364) calls the volleys of burning stones with its skill 1: ten
# slanting stones a volley (408 to 410), each with its blue fire (413), that break into pieces where
# they land (411, 412).
visit 39 150 125 tower
wait_casts 39 364 1
made_then_leave tower_stones 408/0 409/0 410/0 413/* 411/0 412/0

# Rezedaz (57): the ice walker (454, model 755) breathes his mist at frame 4.5 of his skill 29 (action 4)
# from his bone 8 (507); type 457 (model 758) sprays from his bone 19 in either attack (508).
visit 57 150 125 rezedaz
made_then_leave rezedaz 507/0 508/0

# The hatchery (58): Vavozuv (459) calls his storm and its glow with his skill 42 (404/1, 405/3).
visit 58 104 125 hatchery
wait_casts 58 459 42
wait_made effect 404/1 405/3
shot hatchery
world_made 58
keep_logs
