// The skill list window's hot keys.
#include "ui/windows/skill_list_window.h"

#include "assets/option_save.h"

// Keeps the ten bindings in memory, ignoring keys outside 0 to 9; only BindHotKey also saves the
// options, and one shared window serves every caller.
void CNewUISkillList::SetHotKey(int key, int skillIndex) {
    if (key >= 0 && key < SKILL_HOT_KEYS) m_iHotKeys[key] = skillIndex;
}

void CNewUISkillList::BindHotKey(int key, int skillIndex) {
    SetHotKey(key, skillIndex);
    SaveOption();
}

void CNewUISkillList::Reset() {
    for (int& key : m_iHotKeys) key = -1;
}

CNewUISkillList* GetNewUISkillList() {
    static CNewUISkillList s_Window;
    return &s_Window;
}
