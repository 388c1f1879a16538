#!/usr/bin/env bash
# The effect catalogue lists types that have a creation (and none that has not), and the coverage
# report counts the made types against it: N of M per kind, a reason file's row left out, a made type
# the catalogue lacks kept as evidence and outside N.
. "$(dirname "${BASH_SOURCE[0]}")/script_test_head.bash"
PYTHON=$1
SCRIPT=$2
CATALOGUE=$3

"$CATALOGUE" >"$DIR/catalogue.txt" || fail "the catalogue failed"
# Known creations of each kind, and types that have none (0, the texture range's gaps).
for line in "effect 283" "effect 292" "particle 32146" "particle 32260" "particle 32049" "ribbon 32220" \
            "ribbon 32131"; do
  grep -qx "$line" "$DIR/catalogue.txt" || fail "the catalogue lacks '$line'"
done
for line in "effect 0" "particle 0" "ribbon 0" "ribbon 65535"; do
  grep -qx "$line" "$DIR/catalogue.txt" && fail "the catalogue lists '$line', which has no creation"
done
effects=$(grep -c "^effect " "$DIR/catalogue.txt")
particles=$(grep -c "^particle " "$DIR/catalogue.txt")
ribbons=$(grep -c "^ribbon " "$DIR/catalogue.txt")

mkdir -p "$DIR/runs"
printf 'game 241 1\neffect 283 -1\neffect 283 2\neffect 1 -1\nparticle 32146 0\nparticle 32146 3\nribbon 32220 0\n' \
    >"$DIR/runs/a.txt"
printf 'effect 292 0\n' >"$DIR/runs/b.txt"
OUT=$("$PYTHON" "$SCRIPT" "$DIR/runs" --catalogue "$DIR/catalogue.txt" 2>&1) || fail "the report failed: $OUT"
# The types tests/e2e/unreachable.txt gives a reason for are counted beside the total.
LEFT='( \([0-9]+ left out with a reason\))?'
echo "$OUT" | grep -Eqx "effects reached 2 of $effects$LEFT" || fail "effects not counted against the catalogue: $OUT"
echo "$OUT" | grep -Eqx "particles reached 1 of $particles$LEFT" || fail "a type's two sub-types counted twice: $OUT"
echo "$OUT" | grep -Eqx "ribbons reached 1 of $ribbons$LEFT" || fail "ribbons not counted: $OUT"
echo "$OUT" | grep -Eq "^reached 1 of [0-9]+$" || fail "effect types entered the handlers' total: $OUT"
echo "$OUT" | grep -E "^effect +\| 1 +\| +\| effect type \(not catalogued\)" >/dev/null ||
    fail "a made type the catalogue lacks is not kept as evidence"
echo "$OUT" | grep -E "^effect +\| 283 +\| +\| effect type with a creation +\| a$" >/dev/null ||
    fail "a catalogued type's row does not name its script"
echo "$OUT" | grep -E "^ribbon +\| 32131 +\| +\| ribbon type with a creation +\| -$" >/dev/null ||
    fail "an unmade catalogued type is not marked"
printf 'effect 283\nbogus\n' >"$DIR/bad.txt"
"$PYTHON" "$SCRIPT" "$DIR/runs" --catalogue "$DIR/bad.txt" >/dev/null 2>&1 && fail "a damaged catalogue passed"
finish
