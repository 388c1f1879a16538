// The hero code's definitions of the windows' upward calls, for programs that do not link it.
#include "fakes/hero/ui_windows_calls.h"

#include <string>

#include "fakes/fake_calls.h"
#include "ui/classic/ui_render_text.h"
#include "ui/windows/upcalls.h"

// Also the receive handlers' call: every program that links them links the windows.
void AddNoticeLine(const char* text, int colour) {
    fakes::Record("AddNoticeLine", std::string(text ? text : "") + " colour " + std::to_string(colour));
}

namespace fakes {

int32_t g_iSelectedItem = -1;
int32_t g_iPotionUseDelay = 0;
int g_iSelectedNpc = -1;
bool g_bChatCommandUsed = false;
bool g_bHeroInDuel = false;
const CHARACTER* g_pDuelOpponent = nullptr;
bool g_bWithinRange = true;

namespace {
const ResetHook s_Reset([] {
    g_iSelectedItem = -1;
    g_iPotionUseDelay = 0;
    g_iSelectedNpc = -1;
    g_bChatCommandUsed = false;
    g_bHeroInDuel = false;
    g_pDuelOpponent = nullptr;
    g_bWithinRange = true;
});
}  // namespace

}  // namespace fakes

int32_t GetSelectedItem() {
    fakes::Record("GetSelectedItem");
    return fakes::g_iSelectedItem;
}

void PickUpGroundItemNow(int itemIndex) { fakes::Record("PickUpGroundItemNow", std::to_string(itemIndex)); }
bool SendRequestUseItem(int bagSlot) {
    if (fakes::g_iPotionUseDelay > 0) return false;
    fakes::g_iPotionUseDelay = 10;
    fakes::Record("SendRequestUseItem", std::to_string(bagSlot));
    return true;
}

bool SendRequestUseItemOn(int wireSlot, int targetWireSlot) {
    if (fakes::g_iPotionUseDelay > 0) return false;
    fakes::g_iPotionUseDelay = 10;
    fakes::Record("SendRequestUseItemOn", std::to_string(wireSlot) + " " + std::to_string(targetWireSlot));
    return true;
}

void DropHeroAttackTarget() { fakes::Record("DropHeroAttackTarget"); }


void SetSelectedCharacter(int index) { fakes::Record("SetSelectedCharacter", std::to_string(index)); }

int GetSelectedNpc() {
    fakes::Record("GetSelectedNpc");
    return fakes::g_iSelectedNpc;
}

// Also the receive handlers' call: every program that links them links the windows too.
void SetSpeechBalloon(const char* name, const char* text, CHARACTER*, int mode, int colourType) {
    fakes::Record("SetSpeechBalloon", std::string(name) + " " + text + " mode " + std::to_string(mode) + " colour " +
                                          std::to_string(colourType));
}

void RenderMacroTime() { fakes::Record("RenderMacroTime"); }
void RenderSpeechBalloons() { fakes::Record("RenderSpeechBalloons"); }

bool ExecuteChatCommand(const char* line, bool isMacro) {
    fakes::Record("ExecuteChatCommand", std::string(line) + (isMacro ? " macro" : ""));
    return fakes::g_bChatCommandUsed;
}

void PlayChatEmote(const char* line) { fakes::Record("PlayChatEmote", line); }

void SendRequestChat(const char* text) { fakes::Record("SendRequestChat", text); }
// Also the receive handlers' call: every program that links them links the windows too.
void SendRequestAction(uint8_t direction, uint8_t actionCode) {
    fakes::Record("SendRequestAction", std::to_string(direction) + " " + std::to_string(actionCode));
}
void SetHeroFollowTarget(int index) { fakes::Record("SetHeroFollowTarget", std::to_string(index)); }
bool IsHeroInDuel() { return fakes::g_bHeroInDuel; }
bool IsHeroDuelOpponent(const CHARACTER* character) { return character && character == fakes::g_pDuelOpponent; }

bool IsWithinHeroTargetTile(CHARACTER*, float range) {
    fakes::Record("IsWithinHeroTargetTile", std::to_string(static_cast<int>(range)));
    return fakes::g_bWithinRange;
}

// Each PK level colours its name in its own grey, (level, level, level), so a test can read which was asked.
void SetBalloonTextColor(int type) {
    fakes::Record("SetBalloonTextColor", std::to_string(type));
    const uint8_t v = static_cast<uint8_t>(type);
    CUIRenderText::GetInstance()->SetTextColorRGBA(v, v, v, 255);
}
