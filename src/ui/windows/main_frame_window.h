// The bottom frame window (least form: its four item hot keys and their binding from the inventory, and
// the skill bar's hot keys through the skill list window).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

#include <cstdint>

constexpr int ITEM_HOT_KEYS = 4;

// The four item quick slots: an item type and level each, -1 and 0 when empty.
class CNewUIItemHotKey {
public:
    void SetHotKey(int key, int type, int level);
    int GetHotKey(int key) const { return key >= 0 && key < ITEM_HOT_KEYS ? m_iTypes[key] : -1; }
    int GetHotKeyLevel(int key) const { return key >= 0 && key < ITEM_HOT_KEYS ? m_iLevels[key] : 0; }

private:
    int m_iTypes[ITEM_HOT_KEYS] = {-1, -1, -1, -1};
    int m_iLevels[ITEM_HOT_KEYS] = {};
};

class CNewUIMainFrameWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 54; }
    float GetLayerDepth() override { return 10.6f; }
    float GetKeyEventOrder() override { return 2.9f; }
    void SetItemHotKey(int key, int type, int level) { m_ItemHotKey.SetHotKey(key, type, level); }
    int GetItemHotKey(int key) const { return m_ItemHotKey.GetHotKey(key); }
    int GetItemHotKeyLevel(int key) const { return m_ItemHotKey.GetHotKeyLevel(key); }
    // The skill bar starts again from the hero's skills: every skill hot key unbound.
    void RefreshSkillList();
    void SetSkillHotKey(int key, int skillSlot);
    int GetSkillHotKey(int key) const;
    // The player binds an item of the inventory to quick slot 0 to 3 (Ctrl and Q, W, E or R): the
    // binding, then the options go to the game server.
    void BindItemHotKey(int key, int type, int level);
    // Q, W, E and R pressed this tick use the items of their quick slots.
    void UpdateItemHotKeys();
    // The lit state of menu button 0 to 4 (in-game shop, character, inventory, friends, window menu).
    void SetMenuButtonState(int button, int state) {
        if (button >= 0 && button < MENU_BUTTONS) m_iMenuButtonStates[button] = state;
    }
    // What the experience bar shows rising: the experience before a gain and the gain, of the level or
    // of the master level.
    void SetPriorExperience(int64_t value) { m_i64PriorExperience = value; }
    void SetGainedExperience(int64_t value) { m_i64GainedExperience = value; }
    void SetPriorMasterExperience(int64_t value) { m_i64PriorMasterExperience = value; }
    void SetGainedMasterExperience(int64_t value) { m_i64GainedMasterExperience = value; }
    int64_t GetPriorExperience() const { return m_i64PriorExperience; }
    int64_t GetGainedExperience() const { return m_i64GainedExperience; }
    int64_t GetPriorMasterExperience() const { return m_i64PriorMasterExperience; }
    int64_t GetGainedMasterExperience() const { return m_i64GainedMasterExperience; }
    int GetMenuButtonState(int button) const {
        return button >= 0 && button < MENU_BUTTONS ? m_iMenuButtonStates[button] : 0;
    }

private:
    static constexpr int MENU_BUTTONS = 5;
    CNewUIItemHotKey m_ItemHotKey;
    int m_iMenuButtonStates[MENU_BUTTONS] = {};
    int64_t m_i64PriorExperience = 0;
    int64_t m_i64GainedExperience = 0;
    int64_t m_i64PriorMasterExperience = 0;
    int64_t m_i64GainedMasterExperience = 0;
};

CNewUIMainFrameWindow* GetNewUIMainFrameWindow();
