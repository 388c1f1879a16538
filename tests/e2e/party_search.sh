#!/usr/bin/env bash
# The party search between two clients on one dev server: the first opens its party window with P,
# which opens on the registration tab for a hero in no party, and registers (every class ticked);
# the second opens its party window, goes to the search tab, which asks for the list and shows the
# first's row, and clicks the row's join button: the dev server puts both into one party, and the
# second's party list shows the two members. Pictures in the build folder's e2e_output/party_search.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/party_search
rm -rf "$KEEP"
mkdir -p "$KEEP"
WANDER_MS=0 start_devserver

# A press and a release in different frames at layout point $2,$3 of window $1.
press_at() {
    xdotool mousemove --window "$1" $(layout_point "$2" "$3")
    sleep 0.3
    xdotool mousedown 1
    sleep 0.3
    xdotool mouseup 1
    sleep 0.4
}
# The party window at 450,0 of the layout: its tabs (56 x 22 from 460,48), the register button (52 x 26
# at 515,388), the list's first row (from 470,109) with its join button (16 x 15 at 595,112).
FIRST_ROW=180x30+587+132

two_players_enter 124,123 125,125 registrant_enters joiner_enters
REGISTRANT=$OTHER_NAME REGISTRANT_WID=$OTHER_WID JOINER=$NAME

# The registrant: P, the register button.
xdotool windowfocus --sync "$REGISTRANT_WID"
xdotool mousemove --window "$REGISTRANT_WID" 400 20
xdotool key p
shot_of "$REGISTRANT_WID" registration_tab
for _ in 1 2 3; do
    dev_has "^# party search: $REGISTRANT registers " && break
    press_at "$REGISTRANT_WID" 541 401
    wait_until 'dev_has "^# party search: $REGISTRANT registers "' 5 || true
done
wait_dev "^# party search: $REGISTRANT registers for levels within 130\$"
shot_of "$REGISTRANT_WID" registered

# The joiner: P, the search tab (the third), which asks for the list.
xdotool windowfocus --sync "$WID"
xdotool mousemove --window "$WID" 400 20
xdotool key p
shot list_empty
lists=$(dev_count "^# party search: [0-9]* parties listed to $JOINER\$")
for _ in 1 2 3; do
    [ "$(dev_count "^# party search: [0-9]* parties listed to $JOINER\$")" -gt "$lists" ] && break
    press_at "$WID" 602 59
    wait_until '[ "$(dev_count "^# party search: [0-9]* parties listed to $JOINER\$")" -gt "$lists" ]' 5 || true
done
wait_dev "^# party search: 1 parties listed to $JOINER\$"
xdotool mousemove --window "$WID" 400 560
shot_until listed '[ "$(region_change list_empty listed "$FIRST_ROW")" -gt 150 ]' 10 || true
row=$(region_change list_empty listed "$FIRST_ROW")
echo "pixels changed on the list's first row: $row"
[ "$row" -gt 150 ] || { keep_logs; fail "the search tab shows no row for $REGISTRANT"; }

# The row's join button: the joiner joins the registrant's party.
for _ in 1 2 3; do
    dev_has "^# party: $JOINER joins $REGISTRANT's party of 2\$" && break
    press_at "$WID" 603 119
    wait_until 'dev_has "^# party: $JOINER joins $REGISTRANT'"'"'s party of 2\$"' 5 || true
done
wait_dev "^# party: $JOINER joins $REGISTRANT's party of 2\$"
dev_has '^gs C1 FF 05 ' || fail "the request log holds no join through the search"
keep_both_logs || fail "a client logged a strange packet"
kill_own -TERM "$CLIENT2"
wait "$CLIENT2" 2>/dev/null || true
CLIENT2=""
close_client
echo "party_search: ok"
