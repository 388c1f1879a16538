// The kind of the dialog the old in-game interface has open.
#include "ui/classic/old_dialog_kind.h"

int g_iOldDialogKind = 0;
