#!/usr/bin/env bash
# The end-to-end library's wait on stand-in programs: a client left a quarter of a processor beside a
# dev server that takes a whole one is waited for by what the client drew, not by the processor time of
# them all; a wait that gives up names what it waited for and the last line the dev server logged.
set -u
LIB=$1
DIR=$(mktemp -d)
failures=0
fail_test() { echo "FAIL: $*"; failures=$((failures + 1)); }
export DISPLAY=${DISPLAY:-:none}
# shellcheck source=/dev/null
source "$LIB" "$DIR"
trap 'kill "${CLIENT:-}" "${SERVER:-}" 2>/dev/null; rm -rf "$DIR"' EXIT
ticks() { local s; read -r s </proc/"$1"/stat; s=${s##*) }; read -r _ _ _ _ _ _ _ _ _ _ _ u t _ <<<"$s"; echo $((u + t)); }

# The dev server spins; the client draws in short bursts.
DEVLOG=$DIR/devserver.log
echo "# listening" >"$DEVLOG"
bash -c 'while :; do :; done' &
SERVER=$!
bash -c 'while :; do n=0; while [ $((n += 1)) -lt 2000 ]; do :; done; sleep 0.03; done' &
CLIENT=$!
start=$(ticks "$CLIENT")
# The condition: the client drew 0.6 s of its frames, some 2.4 s of the wall clock at its quarter of a
# processor; the limit is 2 s of them, past the wall's 2 s. The wait's last guard, ten times the limit in
# wall time, then holds down to a client left 3 % of a processor by the tests beside it.
wait_until '[ $(($(ticks "$CLIENT") - start)) -ge $((6 * CLOCK_TICKS / 10)) ]' 2 ||
    fail_test "the wait gave up before the client drew what a quiet machine draws in its limit"

# A wait that gives up says what it waited for and what the dev server said last.
echo "# fight: monster 0201 strikes" >>"$DEVLOG"
OUT=$( (wait_until 'false' 1 "the hero's death") 2>&1) && fail_test "a wait that never held passed"
echo "$OUT" | grep -q "^FAIL: the hero's death (waited " || fail_test "the failure does not name its wait: $OUT"
echo "$OUT" | grep -q 'devserver.log: "# fight: monster 0201 strikes"' || fail_test "the last dev server line is not named: $OUT"
[ "$failures" = 0 ] && echo "all passed"
exit "$failures"
