# Sourced by the script tests: a scratch folder DIR removed at exit, `fail` to count a failed case and
# `finish` to end with the count.
set -u
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
finish() {
  [ "$failures" = 0 ] && echo "all passed"
  exit $((failures > 0))
}
