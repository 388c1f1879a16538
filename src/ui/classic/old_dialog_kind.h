// The kind of the dialog the old in-game interface has open.
#pragma once

// 0 when none is open; the guild member code prompts set 125. While it is not 0 the game scene takes
// the cursor as over the interface and the cursor is the arrow.
extern int g_iOldDialogKind;
