#!/usr/bin/env bash
# The include roots of the layer libraries: a folder's own headers and those below compile, a higher one does not.
. "$(dirname "${BASH_SOURCE[0]}")/script_test_head.bash"
CXX=$1
ROOTS=$2

# compile LIBRARY HEADER: 0 when a file including HEADER compiles against the library's include root.
# A refusal is judged by the exit status and the probe's own include line naming the header, not by wording.
compile() {
  printf '#include "%s"\n' "$2" >"$DIR/probe.cpp"
  "$CXX" -std=c++17 -fsyntax-only -I"$ROOTS/$1" "$DIR/probe.cpp" >"$DIR/out.txt" 2>&1
}

sees() {
  compile "$1" "$2" || fail "$1 does not see $2: $(cat "$DIR/out.txt")"
}

refuses() {
  if compile "$1" "$2"; then
    fail "$1 sees $2, which stands above it"
  elif ! grep -F "probe.cpp:1:" "$DIR/out.txt" | grep -qF "$2"; then
    fail "$1 refused $2 for another reason: $(cat "$DIR/out.txt")"
  fi
}

# net sees itself and below, not the receive handlers above it.
sees vask_net net/game_dispatcher.h
sees vask_net core/packet_reader.h
refuses vask_net receive/connection_handlers.h
refuses vask_net app/reconnect_manager.h
refuses vask_net ui/login/ui_mng.h
# The receive handlers see net and the windows below them, not app.
sees vask_receive receive/connection_handlers.h
sees vask_receive net/game_session.h
sees vask_receive ui/windows/hud/mini_map.h
refuses vask_receive app/reconnect_manager.h
# characters sees world and the world behaviours below it, not the world modules above it.
sees vask_characters world/world_objects.h
sees vask_world_behaviours world/world_objects.h
refuses vask_world_behaviours characters/character_table.h
refuses vask_characters world_modules/world_modules.h
# The framework stands below the windows it holds.
sees vask_ui_framework ui/classic/slide_help.h
refuses vask_ui_framework ui/windows/hud/mini_map.h
refuses vask_ui_framework app/window_proc.h
# The floor sees only itself.
sees vask_platform platform/clock.h
refuses vask_platform core/random.h

finish
