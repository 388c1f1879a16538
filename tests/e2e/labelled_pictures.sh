#!/usr/bin/env bash
# The sample interface pictures as a player reads them, through the X server: the title strip's Menu
# button, the login window's OK and Cancel, and the character scene's four buttons each show their
# label's yellow ink inside their rectangle; after the entry the world's name banner carries white
# text on its band. Pictures in the build folder's e2e_output/labelled_pictures.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/labelled_pictures
rm -rf "$KEEP"
mkdir -p "$KEEP"
start_devserver
read_sample_account

# The button of 54 x 30 window pixels at x, y shows ink.
expect_ink() {
    local picture=$1 name=$2 x=$3 y=$4 n
    n=$(ink_in "$picture" "54x30+$x+$y")
    echo "ink pixels of $name: $n"
    [ "$n" -gt 15 ] || { keep_logs; fail "the $name button shows no label ($n ink pixels)"; }
}

start_to_server_list
# Away from the buttons, so that each shows its normal row.
xdotool mousemove --window "$WID" 400 20
MENU_Y=$(awk -v h="$HEIGHT" 'BEGIN { printf "%d", int(h * 0.945) - 41 }')
# Each picture is taken again until its first label is drawn: the windows come some frames late.
shot_until title '[ "$(ink_in title "54x30+30+$MENU_Y")" -gt 15 ]' || true
expect_ink title Menu 30 "$MENU_Y"
# Around the buttons the strip has no ink of its own.
STRIP=$(ink_in title "300x40+200+$((HEIGHT - 120))")
[ "$STRIP" -lt 5 ] || fail "label ink outside the buttons ($STRIP pixels)"

choose_first_server
xdotool mousemove --window "$WID" 400 20
LX=$(((WIDTH - 329) / 2)) LY=$(((HEIGHT - 245) * 2 / 3))
shot_until login '[ "$(ink_in login "54x30+$((LX + 150))+$((LY + 178))")" -gt 15 ]' || true
expect_ink login OK $((LX + 150)) $((LY + 178))
expect_ink login Cancel $((LX + 211)) $((LY + 178))

log_in_account
if log_has '^\[ReceiveList Count 0 '; then
    make_character Larkspur 0
fi
xdotool mousemove --window "$WID" 400 20
shot_until scene '[ "$(ink_in scene "54x30+22+526")" -gt 15 ]' || true
# The selection bar, 756 window pixels wide, centred at the bottom: Create, Menu, then Connect, Delete.
expect_ink scene Create 22 526
expect_ink scene Menu 77 526
expect_ink scene Connect 669 526
expect_ink scene Delete 724 526

enter_world world
shot_until world '[ "$(banner_white world)" -gt 30 ]' 30 || true
WHITE=$(banner_white world)
echo "white pixels on the banner's band: $WHITE"
[ "$WHITE" -gt 30 ] || { keep_logs; fail "the map-name banner shows no name ($WHITE pixels)"; }
close_client
echo "labelled_pictures: ok"
