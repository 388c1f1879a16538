// The skill bar (interface 55): the ten skill hot keys, the current skill chosen by key, click or pop-up
// list, the Dark Spirit's commands, and the skill icons with their unusable look and cool-down.
#pragma once
#include <cstdint>

#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

constexpr int SKILL_HOT_KEYS = 10;
constexpr int SKILL_PET_COMMAND_FIRST = 150;  // slots 150 to 153 of the hero's skill list
constexpr int SKILL_PET_COMMAND_LAST = 153;
constexpr int SKILL_POPUP_SLOTS = 150;

// Where a skill's icon lies: atlas 1 to 5 and its column and row.
struct SkillIconCell {
    int atlas;
    int column;
    int row;
};
SkillIconCell GetSkillIconCell(int skill);
// Whether the hero cannot use the skill now, so that its icon shows the unusable look.
bool IsSkillIconUnusable(int skill);
// The texture of an atlas, normal or in its unusable look.
int GetSkillAtlasTexture(int atlas, bool unusable);

class CNewUISkillList : public VORN3B::CNewUIEmptyWindow {
public:
    CNewUISkillList() { Reset(); }
    ~CNewUISkillList() override { Release(); }
    int GetInterfaceId() const override { return 55; }
    float GetLayerDepth() override { return 5.2f; }

    bool Create(VORN3B::CNewUIManager* manager, VORN3B::CNewUI3DRenderMng* renderMng);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;

    bool Render() override;
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    // Pop-up closed, first row shown, every hot key unbound, the mouse idle.
    void Reset();
    // The hero's skill-list slot on number key 0 to 9, or -1.
    int GetHotKey(int key) const { return key >= 0 && key < SKILL_HOT_KEYS ? m_iHotKeys[key] : -1; }
    // A slot already on another key leaves it.
    void SetHotKey(int key, int skillSlot);
    // The player binds a skill to a number key: the binding, then the options go to the game server.
    void BindHotKey(int key, int skillSlot);
    void UseHotKey(int key);
    bool IsSecondHotKeyRowShown() const { return m_bSecondRow; }
    bool IsPopupOpen() const { return m_bPopupOpen; }
    uint16_t GetHeroPriorSkill() const { return m_wPriorSkill; }
    void SetHeroPriorSkill(uint8_t skill) { m_wPriorSkill = skill; }

    void RenderCurrentSkillAndHotKeys();
    void RenderSkillIcon(int skillSlot, float x, float y, float width, float height);
    // The reddish layer of the time a slot's cool-down has left.
    void RenderSkillDelay(int skillSlot, float x, float y, float width, float height);

private:
    void LoadImages();
    void UnloadImages();
    // The hot key the n-th bar slot shows.
    int BarKey(int i) const;
    void Select(int skillSlot);
    // The pop-up's entries: skill-list slots in order and their places.
    int PopupEntries(int* slots, int* xs, int* ys) const;
    void RenderPetCommands();
    static void RenderTooltip(uintptr_t window, uint32_t, uint32_t);

    VORN3B::CNewUI3DRenderMng* m_pRenderMng = nullptr;
    bool m_bSecondRow = false;
    int m_iHotKeys[SKILL_HOT_KEYS] = {};
    bool m_bPopupOpen = false;
    bool m_bTooltipPending = false;
    int m_iTooltipSlot = 0;
    int m_iTooltipX = 0;
    int m_iTooltipY = 0;
    int m_iMouseState = 0;
    uint16_t m_wPriorSkill = 0;
    VORN3B::CWindowImageSet m_Images;
};

CNewUISkillList* GetNewUISkillList();
