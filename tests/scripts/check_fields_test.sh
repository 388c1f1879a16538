#!/usr/bin/env bash
# The field check on a small tree of its own: what it counts as a read and as a write, and the reason list
# it holds the findings to.
. "$(dirname "${BASH_SOURCE[0]}")/script_test_head.bash"
PYTHON=$1
SCRIPT=$2

mkdir -p "$DIR/src/data" "$DIR/src/world" "$DIR/src/ui"
cat >"$DIR/src/data/object_records.h" <<'EOF'
// records
#pragma once
#include <cstdint>
struct OBJECT {
    void Reset();
    uint8_t Live;
    uint8_t OnlyWritten;
    uint8_t OnlyRead;
    uint8_t OnlyCleared;
    uint8_t ByAccessor;
    uint8_t ByReference;
    uint8_t Counted;
    int32_t Stepped;
    float Position[3];
    float Copied[3];
    float Unused;
};
struct CharacterPart {
    int16_t Type;
};
struct CharacterPath {
    uint8_t StepCount;
};
struct CountdownHolder {
    uint8_t Flag;
};
struct CHARACTER {
    CharacterPart Part;
    OBJECT Object;
};
extern CHARACTER* g_pHero;
EOF
cat >"$DIR/src/data/object_records.cpp" <<'EOF'
// records
#include "data/object_records.h"
#include <cstring>
CHARACTER* g_pHero = nullptr;
void OBJECT::Reset() {
    std::memset(&Live, 0, 1);
    OnlyCleared = 0;
}
EOF
cat >"$DIR/src/world/state.h" <<'EOF'
// state
#pragma once
extern int g_Written;
extern int g_ReadByReturn[4];
extern int g_Countdown;
EOF
cat >"$DIR/src/world/uses.cpp" <<'EOF'
// uses
#include "data/object_records.h"
#include "world/state.h"
inline uint8_t& Flag(OBJECT* o) { return o->ByAccessor; }
inline void VectorCopy(const float a[3], float out[3]) { out[0] = a[0]; }
struct Other {
    int OnlyRead;
};
int g_Written = 0;
int g_ReadByReturn[4] = {};
int g_Countdown = 3;
void Write(OBJECT* o, CHARACTER* c) {
    o->OnlyWritten = 1;
    o->Live = 1;
    Flag(o) = 2;
    o->Counted += 1;
    c->Object.Position[0] = 5.0f;
    VectorCopy(c->Object.Position, o->Copied);
    g_Written = 4;
    g_ReadByReturn[1] = 2;
    c->Part.Type = 7;
}
int Read(const OBJECT* o, Other* other) {
    uint8_t& r = o->ByReference;
    if (Flag(const_cast<OBJECT*>(o))) return other->OnlyRead;
    if (g_Countdown-- > 0) return 0;
    ++o->Stepped;
    return o->OnlyRead + o->OnlyCleared + o->Live + r + g_pHero->Part.Type;
}
int Table(int i) { return g_ReadByReturn[i]; }
EOF

# Prints the findings; sets OUT and RC.
list() {
  OUT=$("$PYTHON" "$SCRIPT" --root "$DIR" --list 2>&1)
  RC=$?
}
check() {
  OUT=$("$PYTHON" "$SCRIPT" --root "$DIR" --reasons "$DIR/reasons" 2>&1)
  RC=$?
}
list
[ "$RC" -eq 0 ] || fail "--list gave $RC: $OUT"
expect() { grep -qx "$1" <<<"$OUT" || fail "no line '$1' in: $OUT"; }
absent() { ! grep -q "^$1:" <<<"$OUT" || fail "$1 listed though it is read and written: $OUT"; }
expect "OBJECT.OnlyWritten: written, never read"
expect "OBJECT.OnlyRead: read, never written"
expect "OBJECT.OnlyCleared: read, never written (only cleared)"
expect "OBJECT.Counted: written, never read"
expect "OBJECT.Stepped: written, never read"
expect "OBJECT.Copied: written, never read"
expect "OBJECT.Unused: never used"
expect "CharacterPath.StepCount: never used"  # a struct's own body is no braced list that writes it
expect "global.g_Written: written, never read"
# Written through the accessor, read through it; a reference taken; read from an element and written
# to one; the memcpy of Reset only clears; a counted step whose value is read; a read by return.
for both in OBJECT.Live OBJECT.ByAccessor OBJECT.ByReference OBJECT.Position CharacterPart.Type \
            global.g_ReadByReturn global.g_Countdown; do
  absent "$both"
done
# A field of another type by the same name reads nothing of the record's.
other=$(grep -c "^OBJECT.OnlyRead:" <<<"$OUT")
[ "$other" -eq 1 ] || fail "OnlyRead listed $other times: $OUT"

# Every finding needs its reason, and a reason whose field is read and written again goes.
grep -v "^[0-9]* fields listed" <<<"$OUT" | sed 's/: .*/: the test says so/' >"$DIR/reasons"
check
[ "$RC" -eq 0 ] || fail "a complete reason list gave $RC: $OUT"
sed -i '/^OBJECT.Unused:/d' "$DIR/reasons"
check
[ "$RC" -eq 1 ] || fail "a missing reason gave $RC: $OUT"
grep -q "^OBJECT.Unused: never used, and check_fields.reasons gives no reason$" <<<"$OUT" || fail "missing reason not named: $OUT"
echo "OBJECT.Unused: the test says so" >>"$DIR/reasons"
echo "OBJECT.Live: it was once only read" >>"$DIR/reasons"
check
[ "$RC" -eq 1 ] || fail "a stale reason gave $RC: $OUT"
grep -q "^OBJECT.Live: a reason in check_fields.reasons, but the field is read and written now" <<<"$OUT" ||
  fail "stale reason not named: $OUT"
sed -i '/^OBJECT.Live:/d' "$DIR/reasons"
echo "OBJECT.Unused:" >>"$DIR/reasons"
check
[ "$RC" -eq 1 ] || fail "a reason given twice, once empty, gave $RC: $OUT"
finish
