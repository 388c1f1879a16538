#!/usr/bin/env bash
# The one test command: installs what is missing, builds the test preset, runs every test, the fuzz targets and the benchmarks.
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
# --quick: the layer checks, the build and the unit label only (no end-to-end scripts, fuzzing or benchmarks).
QUICK=0
case "${1:-}" in
  --quick) QUICK=1 ;;
  "") ;;
  *) echo "usage: ./test.sh [--quick]"; exit 2 ;;
esac

./scripts/deps.sh
export CCACHE_BASEDIR="$ROOT"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# The debug builds' objects then hit the cache from any clone or worktree: otherwise ccache keys each on
# the folder it was compiled in, and a fresh clone builds everything again.
export CCACHE_NOHASHDIR=1
export VASK_HEADLESS=1
export LP_NUM_THREADS=0  # llvmpipe threads make LeakSanitizer's exit-time scan crash now and then
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Each step's heading says how far into the run it starts: where the time goes.
step() { echo "== $* (at $((SECONDS / 60)) min $((SECONDS % 60)) s)"; }
# Each command that needs a display gets an X server of its own, whose number the server picks itself:
# two runs side by side (a quick run beside a whole one) never take the same display.
command -v Xvfb >/dev/null || { echo "test.sh: no Xvfb (scripts/deps.sh installs it)"; exit 1; }
with_display() { "$ROOT/tests/e2e/lib/own_display.sh" "$@"; }

step "layers (every include runs down the folder table)"
python3 scripts/check_layers --graph
python3 scripts/check_random_order  # and never two random draws in one call or expression: their order is the compiler's
python3 scripts/check_fields  # and no field of the shared records only written or only read without a reason

step "table texts (none reaches a printf format: data/text_format.h formats them)"
python3 scripts/check_text_formats

step "build (test preset: clang, ASan + UBSan)"
cmake --preset test >/dev/null
cmake --build --preset test

# A GL test's process can lose LeakSanitizer's exit-time scan to a dynamic TLS block of Mesa's driver
# ("Tracer caught signal 11", "LeakSanitizer has encountered a fatal error") after all its checks
# passed. Only such failures run once more, without the exit scan; any other failure fails at once.
# Here there is always a display, so a test that skipped did not run for a reason of its own.
run_tests() {
  local name=$1
  shift
  if ! (cd build/test && with_display \
        ctest -j"${JOBS:-$(nproc)}" "$@" --output-on-failure --timeout 900 | tee "ctest-$name.txt"); then
    rerun=$(python3 scripts/leak_scan_crashes build/test/Testing/Temporary/LastTest.log \
              build/test/Testing/Temporary/LastTestsFailed.log) || { echo "tests failed"; exit 1; }
    echo "== tests whose only fault was the driver's exit-time leak-scan crash, once more without the scan"
    (cd build/test && ASAN_OPTIONS="${ASAN_OPTIONS/detect_leaks=1/detect_leaks=0}" with_display \
       ctest -R "$rerun" --output-on-failure --timeout 900 | tee "ctest-$name-rerun.txt")
  fi
  if grep -q "^The following tests did not run:" "build/test/ctest-$name.txt"; then
    sed -n '/^The following tests did not run:/,/^$/p' "build/test/ctest-$name.txt"
    echo "tests were skipped"
    exit 1
  fi
}
step "tests (each program whole, in one process; ctest writes the sample run folder itself, as a fixture)"
run_tests unit -LE "case|e2e"
if [ "$QUICK" -eq 1 ]; then
  step "quick run passed (the end-to-end scripts, fuzz targets and benchmarks were left out)"
  exit 0
fi
# Every case alone takes some 6.5 min at -j8 here; the programs whose tests or tested folders a branch
# changed are the ones whose cases may newly lean on what an earlier case left (--all runs every case).
step "lone cases (each case of the test programs a change touched since the fork from main, alone)"
with_display python3 scripts/check_lone_cases -j"$(nproc)"
# Each script has an X server of its own; ctest runs as many side by side as the processors allow.
step "end-to-end tests (the client and the dev server as a player drives them; beside them each test program from a bare shell)"
# The benchmarks' release build runs meanwhile at the lowest priority: the scripts wait on pictures
# more than they compute. Its own session, so that a failing run ends it too.
setsid bash -c 'cmake --preset release >/dev/null && nice -n 19 cmake --build --preset release' \
  >build/release-build.log 2>&1 &
release_build=$!
# Meanwhile too, every test program once more whole as from a bare shell (env -i and a fresh home, with a
# display and without, in order and shuffled), where each sets what it needs itself: some 1100 s of runs,
# taken from the third of the processors the scripts leave, at a priority below theirs.
setsid bash -c 'exec nice -n 10 tests/e2e/lib/own_display.sh python3 scripts/check_test_orders --bare -j4 --seeds 17' \
  >build/test/bare-runs.txt 2>&1 &
bare_runs=$!
trap 'kill -- -"$release_build" -"$bare_runs" 2>/dev/null || true' EXIT
rm -rf build/test/e2e-reach
# The scripts' processors are what each takes while it draws; much of a script is waiting on the dev
# server's own clock (an event's open seconds, a round, a result's seconds: the load of a whole run
# stays near two thirds of the processors), so a third more of them start side by side.
JOBS=$(($(nproc) * 4 / 3)) run_tests e2e -L e2e
step "bare runs' results (each test program whole from a bare shell, beside the end-to-end tests)"
wait "$bare_runs" || { grep -v ": passed (" build/test/bare-runs.txt; echo "bare runs failed"; exit 1; }
tail -1 build/test/bare-runs.txt
step "what the end-to-end runs reached (the whole table: build/test/reach-table.txt)"
build/test/tests/effect_catalogue >build/test/effect-catalogue.txt
python3 scripts/reach_report build/test/e2e-reach --table build/test/reach-table.txt \
  --catalogue build/test/effect-catalogue.txt

step "fuzz targets (bounded)"
shopt -s nullglob
fuzzers=(build/test/tests/fuzz/fuzz_*)
pids=()
for f in "${fuzzers[@]}"; do
  name=$(basename "$f"); name=${name#fuzz_}
  corpus=tests/fuzz/corpus/$name
  work=build/test/fuzz-work/$name
  rm -rf "$work"; mkdir -p "$work/corpus"  # a fixed seed and a fresh corpus make each run the same
  # A fixed number of runs too: a time bound lets a faster machine walk further down the same
  # sequence than the run here did. Longer hunts are run by hand.
  runs=$(awk -v t="$name" '$1 == t { print $2 }' tests/fuzz/runs.txt)
  [ -n "$runs" ] || { echo "fuzz target $name has no row in tests/fuzz/runs.txt"; exit 1; }
  seeds=()
  [ -d "$corpus" ] && seeds=("$ROOT/$corpus")
  # Each target runs in its own folder: what a target writes beside itself (a crash log) stays there.
  (cd "$work" && exec "$ROOT/$f" -seed=1 -runs="$runs" -max_total_time=120 -rss_limit_mb=2048 -print_final_stats=0 \
       -artifact_prefix="$ROOT/build/test/fuzz-work/$name-" corpus "${seeds[@]}") \
       >"build/test/fuzz-work/$name.log" 2>&1 &
  pids+=("$!:$name")
done
# The benchmarks' smoke run goes meanwhile: it only keeps them working, its figures are not read.
# Each has a display of its own (the GL ones skip without one) and with it a runtime folder for the
# clients it starts.
step "benchmarks (release, smoke run, beside the fuzz targets)"
wait "$release_build" || { tail -40 build/release-build.log; echo "release build failed"; exit 1; }
for b in build/release/bench/bench_*; do
  [ -x "$b" ] || continue
  with_display "$b" --benchmark_min_time=0.05 || exit 1
done
step "fuzz targets' results"
fail=0
for entry in "${pids[@]}"; do
  pid=${entry%%:*}; name=${entry#*:}
  if ! wait "$pid"; then echo "fuzz target $name failed:"; tail -40 "build/test/fuzz-work/$name.log"; fail=1; fi
  # One that the time bound stopped walked less of its sequence than its count says: the count is too high.
  grep -a "^Done [0-9]* runs" "build/test/fuzz-work/$name.log" | tail -1 | sed "s/^/fuzz target $name: /" || true
done
[ "$fail" -eq 0 ] || exit 1
echo "fuzz: ${#fuzzers[@]} targets ran clean"
step "all tests passed"
