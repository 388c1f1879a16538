#!/usr/bin/env bash
# The include roots of the layer libraries: a folder's own headers and those below compile, a higher one does not.
set -u
CXX=$1
ROOTS=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0

# compile LIBRARY HEADER: 0 when a file including HEADER compiles against the library's include root.
compile() {
  printf '#include "%s"\n' "$2" >"$WORK/probe.cpp"
  "$CXX" -std=c++17 -fsyntax-only -I"$ROOTS/$1" "$WORK/probe.cpp" >"$WORK/out.txt" 2>&1
}

sees() {
  compile "$1" "$2" || { echo "FAIL: $1 does not see $2:"; cat "$WORK/out.txt"; failures=$((failures + 1)); }
}

refuses() {
  if compile "$1" "$2"; then
    echo "FAIL: $1 sees $2, which stands above it"
    failures=$((failures + 1))
  elif ! grep -q "'$2' file not found" "$WORK/out.txt"; then
    echo "FAIL: $1 refused $2 for another reason:"
    cat "$WORK/out.txt"
    failures=$((failures + 1))
  fi
}

# net holds its own files but not net/handlers, which stands above it in the same tree.
sees vask_net net/game_dispatcher.h
sees vask_net core/packet_reader.h
refuses vask_net net/handlers/connection_handlers.h
refuses vask_net app/reconnect_manager.h
refuses vask_net ui/login/ui_mng.h
# net/handlers sees net and the windows below it, not app.
sees vask_net_handlers net/handlers/connection_handlers.h
sees vask_net_handlers net/game_session.h
sees vask_net_handlers ui/windows/mini_map.h
refuses vask_net_handlers app/reconnect_manager.h
# characters sees world but not the behaviours that stand above it in world's tree.
sees vask_characters world/world_objects.h
refuses vask_characters world/behaviours/world_hooks.h
refuses vask_characters world/modules/world_modules.h
# The framework stands below the windows it holds.
sees vask_ui_framework ui/classic/slide_help.h
refuses vask_ui_framework ui/windows/mini_map.h
refuses vask_ui_framework app/window_proc.h
# The floor sees only itself.
sees vask_platform platform/clock.h
refuses vask_platform core/random.h

[ "$failures" -eq 0 ] && echo "include roots: all cases passed"
exit $((failures > 0))
