// The bottom frame window's item hot keys and its skill-bar forwarders.
#include "ui/windows/main_frame_window.h"

#include "assets/option_save.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/skill_list_window.h"

void CNewUIItemHotKey::SetHotKey(int key, int type, int level) {
    if (key < 0 || key >= ITEM_HOT_KEYS) return;
    m_iTypes[key] = type;
    m_iLevels[key] = level;
}

void CNewUIMainFrameWindow::BindItemHotKey(int key, int type, int level) {
    SetItemHotKey(key, type, level);
    SaveOption();
}

void CNewUIMainFrameWindow::RefreshSkillList() { GetNewUISkillList()->Reset(); }

void CNewUIMainFrameWindow::SetSkillHotKey(int key, int skillSlot) { GetNewUISkillList()->SetHotKey(key, skillSlot); }

int CNewUIMainFrameWindow::GetSkillHotKey(int key) const { return GetNewUISkillList()->GetHotKey(key); }

CNewUIMainFrameWindow* GetNewUIMainFrameWindow() {
    static CNewUIMainFrameWindow s_Window;
    return &s_Window;
}

// STAND-IN (HUD frame): the quick slots' item use comes with the bottom frame; nothing is used yet.
void CNewUIMainFrameWindow::UpdateItemHotKeys() {}

void UpdateMainFrameItemHotKeys() {
    if (CNewUIMainFrameWindow* frame = GetNewUIMainFrameWindow()) frame->UpdateItemHotKeys();
}
