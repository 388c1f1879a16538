#!/usr/bin/env bash
# The link check on a small tree: a missing file and a missing heading are named, a link in code, an
# address and a good file or heading are not; then the checkout's own README and docs pass it.
. "$(dirname "${BASH_SOURCE[0]}")/script_test_head.bash"
PYTHON=$1
SCRIPT=$2
ROOT=$3

mkdir -p "$DIR/docs"
printf '# Tool\n\n## Two commands\n\nSee [a](docs/a.md), [b](docs/b.md) and [web](https://example.org/x).\n' >"$DIR/README.md"
printf '# A\n\nBack to [the commands](../README.md#two-commands), [gone](../README.md#three-commands).\n```\n[in code](nowhere.md)\n```\n`[span](nowhere.md)`\n' \
    >"$DIR/docs/a.md"
OUT=$("$PYTHON" "$SCRIPT" --root "$DIR" 2>&1) && fail "a tree with broken links passed"
echo "$OUT" | grep -q "README.md:5: docs/b.md (no such file)" || fail "the missing file is not named: $OUT"
echo "$OUT" | grep -q "docs/a.md:3: ../README.md#three-commands (no such heading)" || fail "the missing heading is not named: $OUT"
[ "$(echo "$OUT" | wc -l)" = 2 ] || fail "a good link, an address or a link in code was named: $OUT"

OUT=$("$PYTHON" "$SCRIPT" --root "$ROOT" 2>&1) || fail "the checkout's docs have broken links: $OUT"
finish
