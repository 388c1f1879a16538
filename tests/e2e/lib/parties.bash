# A party between the two clients of two_players_enter: this one (NAME, WID) invites the other
# (OTHER_NAME, OTHER_WID). Sourced after common.bash.

# NAME invites OTHER_NAME, seen in NAME's picture $1, with the command window's third button, the
# party (108 x 29 at 491,93 of the layout): the dev server sends the invitation, and the other client
# has had the time to read it and open its box.
party_invite() {
    local px py
    read -r px py < <(player_centre "$1")
    [ "$px" != none ] || { keep_logs; fail "$OTHER_NAME is not drawn in the view of $NAME"; }
    command_on_player $((491 + 54)) $((93 + 14)) "$px" "$py" "^# party: $NAME invites $OTHER_NAME\$" ||
        { keep_logs; shot no_invitation; fail "$NAME could not invite $OTHER_NAME from the command window"; }
    client_worked "$CLOCK_TICKS"
}
# The other client's invitation box (its picture $1) is accepted with Enter: both are a party of two.
party_accept() {
    shot_of "$OTHER_WID" "$1"
    xdotool windowfocus --sync "$OTHER_WID"
    xdotool key Return
    wait_dev "^# party: $OTHER_NAME joins $NAME's party of 2\$"
    xdotool windowfocus --sync "$WID"
}
