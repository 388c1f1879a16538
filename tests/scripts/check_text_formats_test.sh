#!/usr/bin/env bash
# The table-text format check on a small tree of its own: each way a table text reaches a format is named
# with its line, the safe ways pass.
. "$(dirname "${BASH_SOURCE[0]}")/script_test_head.bash"
PYTHON=$1
SCRIPT=$2

mkdir -p "$DIR/src/ui" "$DIR/src/core"
cat >"$DIR/src/core/log.h" <<'EOF'
#pragma once
void WriteLog(int kind, const char* format, ...);
void ReportFailure(const char* format, const char* path);
EOF
cat >"$DIR/src/core/log.cpp" <<'EOF'
#include <cstdio>
void ReportFailure(const char* format, const char* path) {
    char text[64];
    std::snprintf(text, sizeof text, format, path);
}
EOF
cat >"$DIR/src/ui/safe.cpp" <<'EOF'
// std::snprintf(line, sizeof line, Text(1), n) in a comment is no call
#include "data/text_format.h"
void Safe(char* line, int n, const char* name) {
    std::snprintf(line, 64, "%s %d", Text(1), n);
    std::snprintf(line, 64, "%s", FormatTextNumber(g_TextTable.GetText(2), n).c_str());
    WriteLog(3, "Text(4) %s", Text(4));
    const char* format = "%d";
    std::snprintf(line, 64, format, n);
    const std::string said = FormatTextName(Text(5), name);
    ReportFailure("%s missing", Text(6));
}
void Other(char* line, int n) {
    const char* fmt = Text(7);
    WriteLog(1, "%s", fmt);
}
void Again(char* line, int n) {
    const char* fmt = "%d";
    std::snprintf(line, 64, fmt, n);
}
EOF
cat >"$DIR/src/ui/faults.cpp" <<'EOF'
void Faults(char* line, int n, const char* name) {
    std::snprintf(line, 64, g_TextTable.GetText(1), n);
    sprintf(line,
            n > 1 ? Text(2) : Text(3), n);
    const char* fmt = g_TextTable.GetText(4);
    printf(fmt, n);
    std::string kept = std::string(Text(5)) + " : %d";
    std::snprintf(line, 64, kept.c_str(), n);
    char work[32];
    std::strcpy(work, Text(6));
    std::snprintf(line, 64, work, n);
    WriteLog(2, GlobalText[7], n);
    ReportFailure(Text(8), name);
}
EOF

OUT=$("$PYTHON" "$SCRIPT" --root "$DIR" src 2>&1)
RC=$?
[ "$RC" -eq 1 ] || fail "table texts in formats gave $RC instead of 1: $OUT"
for expected in \
    "src/ui/faults.cpp:2: a table text is the format of snprintf" \
    "src/ui/faults.cpp:4: a table text is the format of sprintf" \
    "src/ui/faults.cpp:6: fmt holds a table text and is the format of printf" \
    "src/ui/faults.cpp:8: kept holds a table text and is the format of snprintf" \
    "src/ui/faults.cpp:11: work holds a table text and is the format of snprintf" \
    "src/ui/faults.cpp:12: a table text is the format of WriteLog" \
    "src/ui/faults.cpp:13: a table text is the format of ReportFailure"; do
  grep -qF "$expected (format it with data/text_format.h)" <<<"$OUT" || fail "not named: $expected in $OUT"
done
[ "$(grep -c "^src/" <<<"$OUT")" -eq 7 ] || fail "a safe use was named too: $OUT"

rm "$DIR/src/ui/faults.cpp"
OUT=$("$PYTHON" "$SCRIPT" --root "$DIR" src 2>&1)
RC=$?
[ "$RC" -eq 0 ] || fail "a tree of safe uses gave $RC: $OUT"
grep -q "^no table text reaches a printf format" <<<"$OUT" || fail "no success line: $OUT"

finish
