// The program's answers to the windows' upward calls, for programs that do not link it: the word
// filter is the classic interface's call too, so one fake answers both.
#pragma once

#include "fakes/app/ui_classic_calls.h"
