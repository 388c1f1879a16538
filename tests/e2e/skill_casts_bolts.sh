#!/usr/bin/env bash
# The bolts of every crossbow, shot as the bows' arrows are (the script beside this one, run under
# this name).
source "$(dirname "$0")/skill_casts_arrows.sh" "$@"
