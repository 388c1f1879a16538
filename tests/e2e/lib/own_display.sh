#!/usr/bin/env bash
# Runs a command on an X server of its own, so end-to-end scripts that move the pointer and type can
# run side by side: Xvfb picks a free display itself (-displayfd), the command gets it as DISPLAY.
set -u
if ! command -v Xvfb >/dev/null; then
  [ -n "${DISPLAY:-}" ] || { echo "SKIP: no Xvfb and no DISPLAY"; exit 0; }
  exec "$@"
fi
fifo=$(mktemp -u)
mkfifo "$fifo"
# Without -noreset the server starts itself again each time its last client leaves (each xdotool and
# import call of a script is one), and a client that connects in that moment is refused: a client
# started then found "no display" (4 of 300 connections right after one had left, on a loaded machine).
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
server=$!
read -r -t 20 number <"$fifo" || { rm -f "$fifo"; kill "$server" 2>/dev/null; echo "own_display: Xvfb did not start"; exit 1; }
rm -f "$fifo"
# The sound library's client files go to a folder of the run's own, taken away with it: without one
# each client start leaves a folder in /tmp.
runtime=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$runtime"' EXIT
# The scripts' waits count the X server's work as progress too.
DISPLAY=":$number" E2E_XSERVER=$server XDG_RUNTIME_DIR=$runtime "$@"
