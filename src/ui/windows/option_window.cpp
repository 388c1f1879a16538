// The one option window of the game scene.
#include "ui/windows/option_window.h"

#include "assets/option_save.h"
#include "characters/upcalls.h"
#include "assets/upcalls.h"
#include "data/hero_attributes.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/chat_log_window.h"
#include "ui/windows/main_frame_window.h"
#include "ui/windows/skill_list_window.h"

// Holds the single option window and gathers the settings to be saved from four windows: this one,
// the skill list, the main frame and the chat log.
void CNewUIOptionWindow::Save() { SaveOption(); }

CNewUIOptionWindow* GetNewUIOptionWindow() {
    static CNewUIOptionWindow s_Window;
    return &s_Window;
}

int GetRenderLevel() { return GetNewUIOptionWindow()->GetRenderLevel(); }

// What the option-save message carries, read from the windows when it is built.
void ReadOptionSettings(OptionSettings* s) {
    for (int k = 0; k < 10; ++k) {
        const int index = GetNewUISkillList()->GetHotKey(k);
        // A key with no skill, an index past the skill table or a missing hero record gives -1, so
        // the table is read only inside its range.
        const bool bound = index >= 0 && index < MAX_HERO_SKILLS && g_HeroAttributes;
        s->skillNumbers[k] = bound ? g_HeroAttributes->skills[index] : -1;
    }
    const CNewUIOptionWindow* options = GetNewUIOptionWindow();
    s->autoAttack = options->IsAutoAttack();
    s->whisperSound = options->IsWhisperSound();
    s->slideHelp = options->IsSlideHelp();
    for (int k = 0; k < 4; ++k) {
        s->itemHotKeys[k] = GetNewUIMainFrameWindow()->GetItemHotKey(k);
        s->itemHotKeyLevels[k] = GetNewUIMainFrameWindow()->GetItemHotKeyLevel(k);
    }
    const CNewUIChatLogWindow* log = CNewUISystem::GetInstance()->GetNewUIChatLogWindow();
    // The count is that of the view the log shows now; without a chat log the settings carry 0
    // lines and an alpha of 0.6.
    s->chatLogLines = log ? log->GetLineCount(log->GetViewType()) : 0;
    s->chatLogAlpha = log ? log->GetBackAlpha() : 0.6f;
}
