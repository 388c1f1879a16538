#!/usr/bin/env bash
# A player who types fast: account, Tab and password at 10 ms a key with no pause, then Enter, right
# after a click into the account box. Every key lands in its box in order, so the dev server accepts
# the login and the character scene starts.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
start_devserver
read_sample_account
KEEP=$BUILD/e2e_output/quick_typing_login
rm -rf "$KEEP"
mkdir -p "$KEEP"

start_to_server_list
[ "$WIDTH" -eq 800 ] && [ "$HEIGHT" -eq 600 ] || fail "the client window is ${WIDTH}x${HEIGHT}, not 800x600"
SEL_X=$(((WIDTH - 465) / 2))
SEL_Y=$(((HEIGHT - 504) / 2))
at $((SEL_X + 54)) $((SEL_Y + 169))
at $((SEL_X + 136 + 96)) $((SEL_Y + 156 + 13))
wait_log "port = $GPORT\$"
wait_dev '^gs C1 F3 09 '
client_worked $((CLOCK_TICKS / 2))

# The click and every key in one run of xdotool: nothing waits between them but its 10 ms. The sample
# account and password are letters and digits, each its own key name.
keys_of() { echo "$1" | grep -qx '[A-Za-z0-9]*' || fail "'$1' is not letters and digits"; echo "$1" | sed 's/./& /g'; }
xdotool mousemove --window "$WID" $(((WIDTH - 329) / 2 + 109 + 78)) $(((HEIGHT - 245) * 2 / 3 + 106 + 11))
sleep 0.3
# shellcheck disable=SC2046
xdotool click 1 key --delay 10 $(keys_of "$ACCOUNT") Tab $(keys_of "$PASSWORD") Return
wait_until 'dev_has "^# gs: login "' 20 || true
shot after_typing
dev_has "^# gs: login \"$ACCOUNT\": accepted\$" ||
    fail "the login was not accepted: $(grep '^# gs: login ' "$DEVLOG" | head -3)"
wait_log '> Character scene init success\.'
close_client
echo "quick_typing_login: ok"
