#!/usr/bin/env bash
# The buff window of a real client: the operator gives the hero two buffs, 35 (of the first icon sheet)
# and 241 (of the fourth); their icons stand in the row at the top, each in its sheet's colour, and the
# pointer on the first shows its tooltip: the buff's name in blue above its description in white and the
# time left in violet below. Pictures in the build folder's e2e_output/buff_window.
set -euo pipefail

source "$(dirname "$0")/lib/common.bash" "$1"
begin_work
fresh_run
KEEP=$BUILD/e2e_output/buff_window
rm -rf "$KEEP"
mkdir -p "$KEEP"
start_devserver
log_in_with_character Larkspur
enter_world world
NAME=$(entered_name)
xdotool mousemove --window "$WID" 400 500

# The row stands at (220, 15) of the 640 x 480 interface, an icon 8 x 11.2 every 14.2 across; the window
# scales it by 1.25. Each cell of the sample sheets has a colour of its own: buff 35's on the first sheet
# pink (228, 160, 197), 241's, the fourth sheet's first cell, grey (160, 157, 154); the first sheet's
# first cell, where a row that took the id past its sheets would reach, is sky blue.
FIRST=10x14+275+19 SECOND=10x14+293+19
# The icons are drawn at half their pictures' size: their faces within 8 of those colours.
icon_counts() { echo "$(colour_in "$1" "$FIRST" 228,160,197 8) $(colour_in "$1" "$SECOND" 160,157,154 8)"; }
icons_drawn() {
    local first second
    read -r first second < <(icon_counts "$1")
    [ "$first" -gt 20 ] && [ "$second" -gt 20 ]
}
shot no_buffs
echo "the icons' colours before the buffs: $(icon_counts no_buffs)"
icons_drawn no_buffs && fail "buff icons before any buff"

echo "buff $NAME 35 600" >"$DEVCONTROL"
wait_dev "^# buff: $NAME gets buff 35 for 600 s"
echo "buff $NAME 241 600" >"$DEVCONTROL"
wait_dev "^# buff: $NAME gets buff 241 for 600 s"
shot_until buffs 'icons_drawn buffs' || true
echo "the icons' colours with the buffs: $(icon_counts buffs)"
icons_drawn buffs || { keep_logs; fail "the two buffs' icons are not drawn from their sheets"; }

# The tooltip hangs 33 units below the icon: the name at its top, the description 10 below, the time 10
# below that. "COUNT Y": the pixels of the colour r,g,b in the region and their mean row.
colour_rows() {
    local r g b
    IFS=, read -r r g b <<<"$3"
    convert "$KEEP/$1.png" -crop "$2" +repage \
        -fx "abs(u.r * 255 - $r) <= 3 && abs(u.g * 255 - $g) <= 3 && abs(u.b * 255 - $b) <= 3 ? 1 : 0" \
        -channel R -separate -transparent black sparse-color:- |
        tr ' ' '\n' | awk -F, 'NF >= 3 { y += $2; n++ } END { printf "%d %d\n", n, n ? y / n : -1 }'
}
TIP=340x70+110+52
tooltip_ordered() {
    read -r NAME_N NAME_Y < <(colour_rows "$1" "$TIP" 50,40,255)
    read -r TEXT_N TEXT_Y < <(colour_rows "$1" "$TIP" 255,255,255)
    read -r TIME_N TIME_Y < <(colour_rows "$1" "$TIP" 153,102,204)
    [ "$NAME_N" -gt 20 ] && [ "$TEXT_N" -gt 20 ] && [ "$TIME_N" -gt 20 ] && [ "$NAME_Y" -lt "$TEXT_Y" ] &&
        [ "$TEXT_Y" -lt "$TIME_Y" ]
}
xdotool mousemove --window "$WID" 280 27
shot_until tooltip 'tooltip_ordered tooltip' || true
tooltip_ordered tooltip || true
echo "tooltip: name $NAME_N pixels at row $NAME_Y, description $TEXT_N at $TEXT_Y, time $TIME_N at $TIME_Y"
tooltip_ordered tooltip || { keep_logs; fail "the tooltip does not show the name above the description and the time"; }
keep_logs
close_client
echo "buff_window: ok"
