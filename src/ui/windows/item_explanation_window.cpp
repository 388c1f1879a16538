// The item explanation window's explained item type.
#include "ui/windows/item_explanation_window.h"

int g_ExplainedItemType = 0;
