#!/usr/bin/env bash
# The monsters of the worlds no other script fights in, as the sample spawns them, striking a hero of
# level 80 (of base class 1) who stands east of each world's safe zone: in world 72 the fortress boss throws and keeps his
# five swords and the second warrior strikes; in world 70 the warrior, the sword master and the archmage,
# in world 71 the guard, the assassin and the war mage cast their skills in turn; on the Doppelganger
# road the ice walker and the two butchers strike and the Doppelganger bursts into coins at the action a
# server tells; the Santa town shows its Santa and snowman. The dev
# server logs each monster's casts; the client's reach log names the effects, particles and ribbons
# their attacks make. Pictures in the build folder's e2e_output/world_monsters.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
source "$(dirname "$0")/lib/world_visits.bash"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/world_monsters
rm -rf "$KEEP"
mkdir -p "$KEEP"
# The hero's class sets how many ticks every character's attack lasts before its release: the tower
# bosses' effect ticks (10 and 14) need the long one of base class 1.
raise_visitor

# World 72: the boss (type 504, model 774) keeps his five swords about him (542 to 546) and throws them
# by his actions: his plain blow throws the second left one (543/1), his first skill (64, action 4) the
# first left one (542/1), his second (65, action 8) all five rising (sub-type 3; the sample's bodies have
# bones for the left ones and the main one), his third (66, action 9) the main sword, which comes back
# from the target as the flaming strike (551). The second warrior (505, model 775) charges (32217/1) at
# action 4 and sends the slash (547) at action 8.
visit 72 150 125 boss_world
wait_made effect 542/0 543/0 544/0 545/0 546/0
wait_casts 72 504 65
wait_made effect 542/3 543/3 546/3
shot sword_throw
wait_casts 72 504 66 59 1
wait_made effect 546/1 551/1 543/1
wait_casts 72 505 55 61
wait_made effect 32217/1 547/0
shot second_warrior
wait_until '[ "$(dev_count "^# fight: monster $(key_of 72 504) casts skill 64 at $NAME\$")" -ge 2 ]' 40 \
    "the boss did not cast his first skill again"
wait_made effect 542/1
world_made 72
close_client

# World 70: the warrior (509, model 779) strikes his ring round the target (action 4) and his slash (547,
# action 8); the sword master (514, model 784) strikes with skills 47 and 50; the archmage (515, model 785)
# comes with his two beams (ribbon 32223/22 and /23), his spell 51 lands on the hero (32077) and his
# spell 52 and plain blow make the fire round him (229).
visit 70 150 125 warrior_world
wait_made ribbon 32223/22 32223/23
wait_casts 70 515 51
wait_made effect 32077/0
shot archmage
wait_casts 70 514 47 50
wait_casts 70 509 60 61 59 1
wait_casts 70 515 52 1
wait_made effect 229/0 547/0
world_made 70
close_client

# World 71: the guard (510, model 780), the assassin (516, model 786) and the war mage (517, model 787,
# his ring round the target at action 4).
visit 71 150 125 guard_world
wait_casts 71 516 47 53
shot assassin
wait_casts 71 517 54 55 56 1
wait_casts 71 510 58 60 59 1
world_made 71
close_client

# The Doppelganger road (65): the ice walker (531, model 755) and the butchers (529 and 530, models 800
# and 799, sparks and embers about them).
visit 65 150 125 road
wait_casts 65 531 1
wait_casts 65 529 1
wait_casts 65 530 1
wait_made particle 32101/61 32102/0
shot butchers
# The Doppelganger (533, model 801) plays its seventh action, as a server may tell of any character in
# view: past its frame 18 it bursts into smoke, sparks and coins (550), once.
echo "act 533 7" >"$DEVCONTROL"
wait_dev "^# control: 1 monsters of type 533 play action 7\$"
wait_made effect 550/0 32146/0
shot coin_burst
world_made 65
close_client

# The Zedivez tower (39): Nightmare (361) with his eyes' and sword's beams (ribbons 32223/18 to /21)
# and the two hands (362, 363) with theirs (/27 to /33) attack by the places of their skills in the
# monster skill table: Nightmare's first attack (action 3), his second (4), the quake of his third (8:
# 405/3 and the sweeps 32131/2 round the hero) and the bursts of his fourth (9, 238/4); the hands' slam
# (action 3, 32278/7) and their sweep (action 4, 414).
visit 39 150 125 tower
wait_made ribbon 32223/18 32223/20 32223/27 32223/28
wait_casts 39 361 70 71 72 73
wait_casts 39 362 70 71
wait_casts 39 363 70 71
wait_made effect 405/3 238/4 32278/7 414/0
wait_made ribbon 32131/2
shot tower_bosses
world_made 39
close_client

# The Santa town (62): its Santa (465) and snowman (467) stand by the arrival.
visit 62 128 125 santa_town
wait_until 'dev_has "^# spawns: slot [0-9]* at 128,125 is sent [1-9]"' 20 "the Santa town sent no NPCs"
shot santa
world_made 62
keep_logs
close_client
echo "effect types this run: $(tail -n "+$((REACH_START + 1))" "$VASK_REACH_LOG" | grep '^effect ' | cut -d' ' -f2 | sort -un | tr '\n' ' ')"
echo "world_monsters: ok"
