#!/usr/bin/env bash
# A player chats: in the world, Enter opens the chat box, the typed line goes out with Enter as the
# chat request under the hero's name, and the dev server's answer shows it over the hero. Then a
# whisper to a name nobody has (Tab to the name box) goes out as the whisper request and the server
# answers that no such character is on. The chat-log filter's words and the shop-sign words still go
# out as chat lines. The request log shows each name and masks each text byte (and its zero).
# Pictures in the build folder's e2e_output/chat_line.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/chat_line
rm -rf "$KEEP"
mkdir -p "$KEEP"
start_devserver
read_sample_account
start_and_log_in
if log_has '^\[ReceiveList Count 0 '; then make_character Hollowmere 0; fi
enter_world start
NAME=$(entered_name)
hex() { printf '%s' "$1" | od -An -tx1 | tr -d '\n' | sed 's/^ //; s/  */ /g' | tr 'a-f' 'A-F'; }
# The name field: the name's bytes and zeros up to ten.
name_field() {
    local h n
    h=$(hex "$1")
    n=${#1}
    while [ "$n" -lt 10 ]; do h="$h 00"; n=$((n + 1)); done
    echo "$h"
}
# A text as the request log shows it: a mask for each byte and for its zero.
masked() {
    local m="**" n=0
    while [ "$n" -lt ${#1} ]; do m="$m **"; n=$((n + 1)); done
    echo "$m"
}
# The log line as a pattern of itself.
pattern() { printf '%s' "$1" | sed 's/\[/\\[/; s/\]/\\]/; s/\*/\\*/g'; }
# Above the hero: the balloon over its head.
BALLOON=300x140+250+90
shot quiet
xdotool windowfocus --sync "$WID"
open_chat_input
xdotool type --delay 60 "hello there"
shot typing
xdotool key Return
LINE="gs C1 00 -- [$(name_field "$NAME") $(masked "hello there")]"
wait_dev "^$(pattern "$LINE")\$"
echo "the dev server heard: $LINE"
shot_until said '[ "$(region_change quiet said "$BALLOON")" -gt 150 ]' 10 || true
changed=$(region_change quiet said "$BALLOON")
echo "pixels changed above the hero: $changed"
[ "$changed" -gt 150 ] || { keep_logs; fail "the answered line does not show over the hero"; }

# The chat-log filter and the shop-sign words act in the client and still go out as chat lines, which
# the dev server takes for commands it does not know.
for command in "/filter hello" "/sieve there" "/signs" "/nosigns"; do
    unknown=$(dev_count "^# chat: $NAME sends an unknown command\$")
    open_chat_input
    xdotool type --delay 60 "$command"
    xdotool key Return
    LINE="gs C1 00 -- [$(name_field "$NAME") $(masked "$command")]"
    wait_dev "^$(pattern "$LINE")\$"
    wait_dev_more "^# chat: $NAME sends an unknown command\$" "$unknown"
    echo "the dev server heard: $LINE"
done
# A whisper: Tab goes to the name box, Tab back to the line.
open_chat_input
xdotool key Tab
xdotool type --delay 60 "Nobodyhere"
xdotool key Tab
xdotool type --delay 60 "psst"
sleep 0.3
xdotool key Return
WHISPER="gs C1 02 -- [$(name_field Nobodyhere) $(masked psst)]"
wait_dev "^$(pattern "$WHISPER")\$"
echo "the dev server heard: $WHISPER"
keep_logs
close_client
echo "chat_line: ok"
