// The ZozAvuz panel's state shared with the altar contract box.
#include "ui/windows/zoz_avuz.h"

int g_ZozAvuzAnswerState = 0;
