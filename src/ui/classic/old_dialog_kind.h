// The kind of the dialog the old in-game interface has open.
#pragma once

// 0 when none is open; the old guild information window's member prompt sets 125.
extern int g_iOldDialogKind;
