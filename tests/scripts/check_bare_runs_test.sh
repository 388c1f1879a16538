#!/usr/bin/env bash
# check_test_orders --bare on a build folder of its own, whose test programs are small scripts: a program
# that hangs, one that skips with a display and one that leans on its caller's shell are named, the
# bare runs keep only PATH, a fresh HOME, the sanitizers' options and, in the display ways, the display.
. "$(dirname "${BASH_SOURCE[0]}")/script_test_head.bash"
PYTHON=$1
SCRIPT=$(realpath "$2")

BUILD=$DIR/build
mkdir -p "$BUILD/tests"
# The sample run folder's writer and the settings ctest gives every test.
printf '#!/bin/sh\nmkdir -p "$2/Data"\n' >"$BUILD/datakit"
chmod +x "$BUILD/datakit"
printf 'if(NOT DEFINED ENV{VASK_HEADLESS})\n  set(ENV{VASK_HEADLESS} "1")\nendif()\n' >"$BUILD/tests/ctest_settings.cmake"
program() {
  { echo '#!/bin/bash'; cat; } >"$BUILD/tests/$1"
  chmod +x "$BUILD/tests/$1"
}
# Each says in gtest's words what it saw; the runs' working folder is the build folder.
program test_env <<'EOF2'
bad() { echo "[  FAILED  ] Env.$1 (0 ms)"; exit 1; }
[ "$PWD" = "$(dirname "$(dirname "$0")")" ] || bad WorkingFolder
[ -z "${CALLERS_OWN:-}" ] || bad CallersVariable
[ "$PATH" = /usr/bin:/bin ] || bad Path
[ -d "$HOME" ] && [ -z "$(ls -A "$HOME")" ] || bad Home
[ "${ASAN_OPTIONS:-}" = detect_leaks=1 ] || bad SanitizerOptions
echo "$HOME" >>"$(dirname "$0")/../homes"
case "$*" in *--gtest_shuffle*) echo shuffled >>"$(dirname "$0")/../ways" ;; *) echo ordered >>"$(dirname "$0")/../ways" ;; esac
echo "[  PASSED  ] 1 test."
EOF2
# A window test that skips, as it should only without a display.
program test_display <<'EOF2'
echo "[  SKIPPED ] Gl.Window (0 ms)"
EOF2
program test_hang <<'EOF2'
[ -n "${DISPLAY:-}" ] && sleep 30
echo "[  PASSED  ] 1 test."
EOF2

OUT=$(cd "$DIR" && CALLERS_OWN=1 ASAN_OPTIONS=detect_leaks=1 DISPLAY=:4242 "$PYTHON" "$SCRIPT" --bare --build "$BUILD" \
      --limit 3 --seeds 5,6 -j3 2>&1)
RC=$?
[ "$RC" -eq 1 ] || fail "a hung and a skipping program gave $RC instead of 1: $OUT"
grep -q "^failed: test_hang display-ordered: hung past 3 s$" <<<"$OUT" || fail "the hung run is not named: $OUT"
grep -q "^failed: test_hang bare-ordered" <<<"$OUT" && fail "the run without a display did not hang: $OUT"
grep -q "^failed: test_display display-shuffled --gtest_random_seed=6: Gl.Window$" <<<"$OUT" ||
  fail "a skip with a display is not named: $OUT"
grep -q "^failed: test_display bare-" <<<"$OUT" && fail "a skip without a display failed: $OUT"
grep -q "^failed: test_env" <<<"$OUT" && fail "the bare environment is not as said: $OUT"
grep -q "^bare runs: 3 programs, 18 runs in 4 ways" <<<"$OUT" || fail "the count of runs is not said: $OUT"
[ "$(sort "$BUILD/ways" | uniq -c | tr -s ' ')" = "$(printf ' 2 ordered\n 4 shuffled')" ] ||
  fail "not each way ran once, each shuffled way once per seed: $(cat "$BUILD/ways")"
while read -r home; do
  [ -e "$home" ] && fail "a run's home was left behind: $home"
done <"$BUILD/homes"

# Without a display only the ways without one can run.
OUT=$(env -u DISPLAY "$PYTHON" "$SCRIPT" --bare --build "$BUILD" --ways bare-ordered test_display 2>&1)
[ $? -eq 0 ] || fail "a skip without a display failed the run: $OUT"
OUT=$(env -u DISPLAY "$PYTHON" "$SCRIPT" --bare --build "$BUILD" --ways display-ordered test_display 2>&1)
[ $? -eq 1 ] && grep -q "need a display" <<<"$OUT" || fail "the display ways ran without a display: $OUT"

finish
