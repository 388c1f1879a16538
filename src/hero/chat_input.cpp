// The classic chat input lines (least form).
#include "hero/chat_input.h"

ChatInputLines g_ChatInputLines;
