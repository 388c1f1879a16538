#!/usr/bin/env bash
# A hero's pet shines beside it: the unicorn worn as the helper trails its three smoke lines (particles
# 32384 to 32386) from its horn, and the panda, worn next, gives off its green sparks (particle 32005).
# The hero enters the town with each pet on; the dev server shows the pet in the hero's look.
# Pictures in the build folder's e2e_output/pet_lights.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/pet_lights
rm -rf "$KEEP"
mkdir -p "$KEEP"
start_devserver
raise_character 1 Tamer 6
NAME=$(stored_characters "$ACCOUNT" | head -1)


# The dev server keeps what a leaving hero wore: it is stopped before each new pet is stored.
stop_devserver
for pet in "6762 unicorn particle:32384 particle:32385 particle:32386" "6736 panda particle:32005"; do
    read -r type picture wanted <<<"$pet"
    store_sql 'DELETE FROM items WHERE owner = ? AND place = 8' "$NAME" >/dev/null
    store_sql 'INSERT INTO items (owner, place, type, level, durability) VALUES (?, 8, ?, 0, 255)' "$NAME" "$type" >/dev/null
    start_devserver
    start_and_log_in
    from=$(reach_lines)
    enter_world "$picture"
    # shellcheck disable=SC2086
    wait_until '[ -z "$(missing_since "$from" $wanted)" ]' 20 || true
    shot "${picture}_shining"
    # shellcheck disable=SC2086
    left=$(missing_since "$from" $wanted)
    echo "the $picture made: $(tail -n "+$((from + 1))" "$VASK_REACH_LOG" | grep -E '^(effect|particle) ' | awk '{print $1, $2}' | sort -u | tr '\n' ' ')"
    [ -z "$left" ] || { keep_logs; fail "the $picture did not make: $left"; }
    keep_logs
    close_client
    stop_devserver
done
echo "pet_lights: ok"
