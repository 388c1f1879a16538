// The skill list window (least form: the ten skill hot keys and their binding).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

constexpr int SKILL_HOT_KEYS = 10;

class CNewUISkillList : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 55; }
    float GetLayerDepth() override { return 5.2f; }
    // The hero's skill-list index bound to number key 0 to 9, or -1.
    int GetHotKey(int key) const { return key >= 0 && key < SKILL_HOT_KEYS ? m_iHotKeys[key] : -1; }
    void SetHotKey(int key, int skillIndex);
    // The player binds a skill to a number key: the binding, then the options go to the game server.
    void BindHotKey(int key, int skillIndex);
    // All ten hot keys unbound (the least form has no pop-up to close).
    void Reset();

private:
    int m_iHotKeys[SKILL_HOT_KEYS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

CNewUISkillList* GetNewUISkillList();
