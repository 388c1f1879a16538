// The bottom frame of the game scene (interface 54): the gauges, the experience bar, the menu buttons,
// the item quick slots and the skill bar's row drawn over it.
#pragma once
#include <cstdint>

#include "assets/asset_loads.h"
#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/windows/items/item_hot_key.h"

// The experience at which the level after `level` - 1 begins (the bar's left end), in 32 bits.
uint32_t GetLevelExperienceBase(uint16_t level);
// Below a fifth of a positive maximum, with some life left: the heart beats in every frame.
bool IsLifeLow(int64_t life, int64_t maximum);
// The part of a gauge left empty, 0 to 1: a maximum of 0 or less draws a full gauge.
float GetGaugeEmptyFraction(int64_t current, int64_t maximum);

class CNewUIMainFrameWindow : public VORN3B::CNewUIEmptyWindow, public VORN3B::INewUI3DRenderObj {
public:
    ~CNewUIMainFrameWindow() override { Release(); }
    int GetInterfaceId() const override { return 54; }
    float GetLayerDepth() override { return 10.6f; }
    float GetKeyEventOrder() override { return 2.9f; }

    // Registers with both managers (the quick slots' models at depth 11), loads the pictures, shows.
    bool Create(VORN3B::CNewUIManager* manager, VORN3B::CNewUI3DRenderMng* renderMng);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;

    bool Render() override;
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override { return m_ItemHotKey.UpdateKeyEvent(); }
    void Render3D() override { m_ItemHotKey.RenderItems(); }
    bool IsVisible() override { return CNewUIObj::IsVisible(); }

    void SetItemHotKey(int key, int type, int level) { m_ItemHotKey.SetHotKey(key, type, level); }
    int GetItemHotKey(int key) const { return m_ItemHotKey.GetHotKeyType(key); }
    int GetItemHotKeyLevel(int key) const { return m_ItemHotKey.GetHotKeyLevel(key); }
    CNewUIItemHotKey& GetItemHotKeys() { return m_ItemHotKey; }
    void UseItemHotKeyByMouse() { m_ItemHotKey.UpdateMouseEvent(); }
    bool UpdateItemHotKeyKeys() { return m_ItemHotKey.UpdateKeyEvent(); }
    // The skill bar starts again from the hero's skills: every skill hot key unbound.
    void RefreshSkillList();
    void SetSkillHotKey(int key, int skillSlot);
    int GetSkillHotKey(int key) const;
    // The player binds an item of the inventory to quick slot 0 to 3 (Ctrl and Q, W, E or R): the
    // binding, then the options go to the game server.
    void BindItemHotKey(int key, int type, int level);
    // The pressed look of menu button 0 to 4 (in-game shop, character, inventory, friends, window menu).
    void SetMenuButtonState(int button, int pressed);
    int GetMenuButtonState(int button) const {
        return button >= 0 && button < MENU_BUTTONS ? m_iMenuButtonStates[button] : 0;
    }
    const VORN3B::CNewUIButton& GetMenuButton(int button) const { return m_Buttons[button]; }
    // What the experience bar shows rising: the experience before a gain and the gain; a gain starts the
    // two-second highlight.
    void SetPriorExperience(uint32_t value) { m_dwPriorExperience = value; }
    void SetGainedExperience(uint32_t value);
    void SetPriorMasterExperience(uint64_t value) { m_u64PriorMasterExperience = value; }
    void SetGainedMasterExperience(uint64_t value);
    uint32_t GetPriorExperience() const { return m_dwPriorExperience; }
    uint32_t GetGainedExperience() const { return m_dwGainedExperience; }
    uint64_t GetPriorMasterExperience() const { return m_u64PriorMasterExperience; }
    uint64_t GetGainedMasterExperience() const { return m_u64GainedMasterExperience; }
    bool IsHighlightOn() const { return m_bHighlight; }

private:
    static constexpr int MENU_BUTTONS = 5;
    void LoadImages();
    void UnloadImages();
    void InitMenuButtons();
    bool ProcessMenuButtons();
    void RenderFrameImages();
    void RenderLifeManaGauges();
    void RenderShieldGauge();
    void RenderAgGauge();
    void RenderExperienceBar();
    void RenderMenuButtons();
    void RenderFriendButton();
    static void RenderQuickSlotCounts(uintptr_t window, uint32_t, uint32_t);

    uint64_t m_u64PriorMasterExperience = 0;
    uint64_t m_u64GainedMasterExperience = 0;
    VORN3B::CNewUI3DRenderMng* m_pRenderMng = nullptr;
    CNewUIItemHotKey m_ItemHotKey;
    bool m_bHighlight = false;
    uint32_t m_dwHighlightStart = 0;
    uint32_t m_dwPriorExperience = 0;
    uint32_t m_dwGainedExperience = 0;
    VORN3B::CNewUIButton m_Buttons[MENU_BUTTONS];
    int m_iMenuButtonStates[MENU_BUTTONS] = {};
    bool m_bQuestBlink = false;
    bool m_bImagesLoaded = false;
};

CNewUIMainFrameWindow* GetNewUIMainFrameWindow();
