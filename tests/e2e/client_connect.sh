#!/usr/bin/env bash
# The client on its own against the dev server: start-up loads the sample data, the login scene
# connects to the connect server, answers its hello with the server list request and draws its world.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run

# A dev server of our own, so that no other test's server is in the way.
start_devserver

cd "$WORK/run"
./vask-client "/u$HOST" "/p$CPORT" >"$WORK/stdout.txt" 2>"$WORK/stderr.txt" &
CLIENT=$!

# The connect server's hello is answered with the plain server list request C1 F4 06.
wait_until 'dev_has "^cs C1 F4 06 \[\]\$" || ! kill -0 "$CLIENT" 2>/dev/null' 60 "no server list request"
dev_has '^cs C1 F4 06 \[\]$' || { cat "$WORK/stderr.txt" >&2; fail "client ended before asking for the server list"; }
grep -q '^# cs: connection from' "$DEVLOG" || fail "no connection to the connect server"
# The list's answer is logged by the client.
WAIT_STEP=0.1 wait_until 'log_has "^Success Receive Server List\.\$"' 5 || true

# The login scene draws its world: the picture is not all black (polled: the first frames may be).
find_window
[ -n "$WID" ] || fail "no client window"
WAIT_STEP=0.5 wait_until 'import -window "$WID" -define png:compression-level=1 "$WORK/shot.png"
    MEAN=$(convert "$WORK/shot.png" -colorspace Gray -format "%[fx:mean]" info:)
    awk -v m="$MEAN" "BEGIN { exit !(m > 0.05) }"' 15 || true
echo "login scene picture: mean brightness $MEAN"
awk -v m="$MEAN" 'BEGIN { exit !(m > 0.05) }' || fail "the login scene drew nothing (mean brightness $MEAN)"

close_client
kill -TERM "$SERVER"
wait "$SERVER" || true
SERVER=""

mapfile -t L < <(tr -d '\r' <"$WORK/run/VaskError.log")
# The lines in the order the client writes them, others between them allowed.
EXPECTED=("###### Log Begin ######" "> Start window success." "> OpenGL init success." "> Loading ok."
          "[Connect to Server] ip address = $HOST, port = $CPORT" "> Login Scene init success."
          "Success Receive Server List.")
i=0
for line in "${L[@]}"; do
    [ "$i" -lt "${#EXPECTED[@]}" ] && [ "$line" = "${EXPECTED[$i]}" ] && i=$((i + 1))
done
[ "$i" -eq "${#EXPECTED[@]}" ] || fail "log line missing or out of order: '${EXPECTED[$i]}'"
# Every table of the basic data loaded: no loader reported its file.
printf '%s\n' "${L[@]}" | grep -E 'File not exist|File corrupted|file not found|LoadBittmap Failed|Failed to connect' &&
    fail "a start-up load or the connect failed"
echo "client_connect: ok"
