#!/usr/bin/env bash
# The decorations of the worlds with modules of their own make their effects where a hero stands among
# them: in Korvath the two falls spray (particles 32283 and 32286) and now and then an ornament drops
# from the sky (effect 9); in Edrin the mist fall sprays, butterflies come up (effect 176) and a flyer
# sets off (effect 181); in the refuge of the third class change the shrine sparks (particle 32263) and
# the pillar burns in its season (effect and particle 32368); in the fourth Doppelganger arena an
# emitter sparkles (particles 32393 and 32394), by the altar's pond the water throws up its light
# (particle 32153), and in the cursed temple a ghost light drifts up (particle 31761) beside a torch's
# flame (particle 31763). The hero (level 40) enters each world where the sample set stands these objects
# round it. Every client starts in the login scene, where the dragon sets off high above (effect 182).
# Pictures in the build folder's e2e_output/world_decorations.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/world_decorations
rm -rf "$KEEP"
mkdir -p "$KEEP"
start_devserver
raise_character 1 Wayfarer 40
NAME=$(stored_characters "$ACCOUNT" | head -1)


# The dev server keeps where a leaving hero stood: it is stopped before each new place is stored.
stop_devserver
for place in "24 63 97 korvath effect:9 particle:32283 particle:32286" \
    "33 115 135 edrin effect:176 effect:181 particle:32286" \
    "42 95 155 refuge particle:32263 effect:32368 particle:32368" \
    "68 126 126 arena4 particle:32393 particle:32394" \
    "34 60 189 altar particle:32153" \
    "45 100 100 temple particle:31761 particle:31763"; do
    read -r world x y picture wanted <<<"$place"
    store_place "$NAME" "$world" "$x" "$y" 3 || fail "no character $NAME to place"
    start_devserver
    start_and_log_in
    from=$(reach_lines)
    enter_world "$picture"
    dev_has "^# world: $NAME enters world $world at $x,$y\$" || { keep_logs; fail "$NAME did not enter world $world"; }
    # The falls and sparks come every few frames, the butterflies, flyers, ornaments and the pillar's fire
    # at their own moments: some seconds of the world.
    # shellcheck disable=SC2086
    wait_until '[ -z "$(missing_since "$from" $wanted)" ]' 40 || true
    shot "${picture}_made"
    # shellcheck disable=SC2086
    left=$(missing_since "$from" $wanted)
    echo "world $world made: $(tail -n "+$((from + 1))" "$VASK_REACH_LOG" | grep -E '^(effect|particle) ' | awk '{print $1, $2}' | sort -u | tr '\n' ' ')"
    [ -z "$left" ] || { keep_logs; fail "world $world did not make: $left"; }
    keep_logs
    close_client
    stop_devserver
done
made_type_since "$REACH_START" effect 182 || fail "the login scene set off no dragon (effect 182)"
echo "world_decorations: ok"
