#!/usr/bin/env bash
# A send key that is not the pair of the server's (Data\Enc1.dat with one byte changed, still a key file
# the loader takes): the login goes out and the server drops it unread. The client's wait ends, its log
# names the key file, the connection-lost message stands; the dev server's log names the pair of files.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
start_devserver
read_sample_account

# The low byte of the first modulus word: the header stays whole, so the loader takes the file.
KEY=$WORK/run/Data/Enc1.dat
byte=$(od -An -tu1 -j 6 -N1 "$KEY" | tr -d ' ')
printf "\\$(printf '%03o' $((byte ^ 0x5A)))" | dd of="$KEY" bs=1 seek=6 conv=notrunc status=none
cmp -s "$KEY" "$RUN/Data/Enc1.dat" && fail "the key file was not changed"

start_to_server_list
choose_first_server
type_login
wait_log '^> Try to Login "'"$ACCOUNT"'"'
wait_dev 'does not decipher with Data\\Server\\Dec1.dat: the client'"'"'s Data\\Enc1.dat is not its pair'
dev_has "^gs: login \"" && fail "the dev server read a login it could not decipher"
# The client's wait for the login answer ends, and its log says which file to look at.
wait_until 'log_has "^\[No Answer\] no login answer from the server in 20 s\. " || ! kill -0 "$CLIENT" 2>/dev/null' 40 \
    "the wait for the login answer did not end"
log_has -F '[No Answer] the login went out enciphered with Data\Enc1.dat' ||
    { tr -d '\r' <VaskError.log | tail -5 >&2; fail "the client's log does not name Data\\Enc1.dat"; }
log_has '^\[Socket Closed\]\[Clear PacketQueue\]$' || fail "the connection was not closed"
kill -0 "$CLIENT" 2>/dev/null || fail "the client ended without showing the message"
log_has '> Character scene init success' && fail "the client went on to the character scene"
echo "changed_send_key: ok"
