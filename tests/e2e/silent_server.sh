#!/usr/bin/env bash
# A connect server that takes the connection and never answers: after the client's wait the log names
# the answer that never came, the connection is dropped, the connection-lost message stands and its OK
# ends the client; nothing hangs.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run

HOST=127.0.0.$((100 + RANDOM % 100))
PORTFILE=$WORK/silent.port
# Accepts every connection, reads and never writes; prints its port once it listens.
python3 -c '
import socket, sys, time
s = socket.socket(); s.bind((sys.argv[1], 0)); s.listen(4)
open(sys.argv[2], "w").write(str(s.getsockname()[1]))
held = []
while True:
    c, _ = s.accept(); held.append(c)
' "$HOST" "$PORTFILE" &
SERVER=$!
WAIT_STEP=0.1 wait_until '[ -s "$PORTFILE" ]' 5 || true
[ -s "$PORTFILE" ] || fail "the silent server did not listen"
PORT=$(cat "$PORTFILE")

cd "$WORK/run"
./vask-client "/u$HOST" "/p$PORT" >"$WORK/stdout.txt" 2>"$WORK/stderr.txt" &
CLIENT=$!
wait_for_window
wait_until 'log_has "^\[Connect to Server\] ip address = $HOST, port = $PORT\$"' 30 || true
log_has "^\[Connect to Server\] ip address = $HOST, port = $PORT$" || fail "the client did not connect"
# Well before the wait is over the client still waits, its connection open.
sleep 5
log_has '^\[No Answer\]' && fail "the wait ended within 5 s"
wait_until 'log_has "^\[No Answer\] no greeting from the server in 20 s\. " || ! kill -0 "$CLIENT" 2>/dev/null' 30 "no time-out line"
log_has '^\[No Answer\] no greeting from the server in 20 s\. ' || { cat "$WORK/stderr.txt" >&2; fail "client ended while it waited"; }
log_has '^\[Socket Closed\]\[Clear PacketQueue\]$' || fail "the connection was not closed"
kill -0 "$CLIENT" 2>/dev/null || fail "the client ended without showing the message"

# The message's OK (Enter) ends the program, as that message does.
xdotool windowfocus --sync "$WID"
sleep 0.5
xdotool key Return
wait_until '! kill -0 "$CLIENT" 2>/dev/null' 20 || true
kill -0 "$CLIENT" 2>/dev/null && fail "the client did not end on the message's OK"
RC=0
wait "$CLIENT" || RC=$?
CLIENT=""
[ "$RC" -eq 0 ] || { cat "$WORK/stderr.txt" >&2; fail "exit code $RC after the message's OK"; }
kill -TERM "$SERVER"
wait "$SERVER" 2>/dev/null || true
SERVER=""
echo "silent_server: ok"
