// The ten classic chat input lines and their clearing.
#include "hero/chat/chat_input.h"

#include <cstring>

#include "ui/classic/text_input_box.h"
#include "ui/classic/upcalls.h"
#include "ui/login/ui_manager.h"
#include "receive/upcalls.h"
#include "ui/login/upcalls.h"

// Holds the state of the classic input lines, which the functions below reset between uses by
// clearing, masking or limiting them.
ChatInputLines g_ChatInputLines;

void ClearChatInput(bool alsoLineOne) {
    g_ChatInputLines.activeLine = 0;
    for (int i = 0; i < CHAT_INPUT_LINES; ++i) {
        if (i == 1 && !alsoLineOne) continue;
        std::memset(g_ChatInputLines.text[i], 0, CHAT_INPUT_LINE_LENGTH);
        g_ChatInputLines.length[i] = 0;
        g_ChatInputLines.masked[i] = 0;
    }
    if (g_pUITextInputBox) g_pUITextInputBox->SetText(nullptr);
    if (g_pUIPasswordInputBox) g_pUIPasswordInputBox->SetText(nullptr);
}

void OpenMaskedCodeInput(int maxLength) {
    // Must come first: it zeroes masked[0], which is set again below. It leaves maxLength alone.
    ClearChatInput(false);
    g_bOldWinTextInput = false;
    g_ChatInputLines.linesInUse = 1;
    g_ChatInputLines.masked[0] = 1;
    g_ChatInputLines.maxLength[0] = maxLength;
}

void ResetFirstChatInputLine(int maxLength) {
    g_ChatInputLines.length[0] = 0;
    g_ChatInputLines.maxLength[0] = maxLength;
}

void ClearGuildNameInputLine() { std::memset(g_ChatInputLines.text[0], 0, 10); }
