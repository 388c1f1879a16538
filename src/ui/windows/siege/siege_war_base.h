// The siege battle frame's common work: the mini map of the siege world around the hero, the time
// box, the side's command markers, the battle-skill panel and the opacity and zoom controls.
#pragma once
#include <cstdint>
#include <vector>

#include "ui/framework/new_ui_button.h"

namespace VORN3B {

// One group's command marker: the tile it points at and its command (3: none).
struct SiegeMarker {
    uint8_t group;
    uint8_t x;
    uint8_t y;
    uint8_t command;  // 0 attack, 1 defence, 2 wait, 3 none
    uint8_t blink;    // drawn frames of the blink left
};

constexpr int SIEGE_GROUPS = 7;
constexpr int SIEGE_MAP_SIZE = 128;
constexpr int SIEGE_FRAME_WIDTH = 154, SIEGE_FRAME_HEIGHT = 162;
constexpr int SIEGE_TIME_WIDTH = 134, SIEGE_TIME_HEIGHT = 37;
constexpr int TEXTURE_SIEGE_MAP = 31627, TEXTURE_SIEGE_FRAME = 31625, TEXTURE_SIEGE_TIME = 31626;
constexpr int TEXTURE_SIEGE_ATTACK = 31628;  // + command kind: attack, defence, wait
constexpr int TEXTURE_SIEGE_SKILL_PANEL = 31631, TEXTURE_SIEGE_SKILL_UP = 31632, TEXTURE_SIEGE_SKILL_DOWN = 31633;
constexpr int TEXTURE_SIEGE_SKILL_ICONS = 31309, TEXTURE_SIEGE_OPACITY = 31634;

class CNewUISiegeWarBase {
public:
    CNewUISiegeWarBase();
    virtual ~CNewUISiegeWarBase() = default;

    void LoadImages();
    void UnloadImages();
    bool Create(int x, int y);
    void Release();
    void SetPos(int x, int y);
    bool Update();
    bool Render();
    // False when the frame takes the mouse.
    bool UpdateMouseEvent();
    bool UpdateKeyEvent() { return OnUpdateKeyEvent(); }

    void SetTime(int hours, int minutes) {
        m_iHour = hours;
        m_iMinute = minutes;
    }
    // The four bytes of an order: group, tile x, tile y, command; a group above 6 changes nothing.
    void SetMarker(const uint8_t record[4]);
    // The battle skills of a marked guild member by his rank; false (panel hidden) for anyone else.
    bool InitBattleSkills();
    void ClearBattleSkills();
    void SelectPrevSkill();
    void SelectNextSkill();

    // The map pixel of a world tile: north up, scrolled with the hero.
    void TileToMap(int tileX, int tileY, int* px, int* py) const;
    bool IsInMap(int px, int py) const;

    int GetX() const { return m_iPosX; }
    int GetY() const { return m_iPosY; }
    int GetMapX() const { return m_iMapX; }
    int GetMapY() const { return m_iMapY; }
    int GetScale() const { return m_iScale; }
    float GetOpacity() const { return m_fOpacity; }
    int GetViewX() const { return m_iViewX; }
    int GetViewY() const { return m_iViewY; }
    int GetHeroDotX() const { return m_iHeroDotX; }
    int GetHeroDotY() const { return m_iHeroDotY; }
    float GetTextureU() const { return m_fTexU; }
    float GetTextureV() const { return m_fTexV; }
    int GetSideBuff() const { return m_iSideBuff; }
    bool IsSkillPanelShown() const { return m_bSkillPanel != 0; }
    const std::vector<uint8_t>& GetBattleSkills() const { return m_BattleSkills; }
    const SiegeMarker& GetMarker(int group) const { return m_Markers[group]; }
    // The timer's text as it shows now (the colon blinks).
    const char* FormatTime(char* out, int size) const;
    CNewUIButton& GetOpacityButton() { return m_OpacityButton; }
    CNewUIButton& GetSkillUpButton() { return m_SkillUpButton; }
    CNewUIButton& GetSkillDownButton() { return m_SkillDownButton; }

protected:
    virtual bool OnCreate(int x, int y) = 0;
    virtual bool OnUpdate() = 0;
    virtual bool OnRender() = 0;
    virtual void OnRelease() = 0;
    virtual bool OnUpdateMouseEvent() = 0;
    virtual bool OnUpdateKeyEvent() = 0;
    virtual bool OnBtnProcess() = 0;
    virtual void OnLoadImages() = 0;
    virtual void OnUnloadImages() = 0;
    virtual void OnSetPos(int x, int y) = 0;

    void UpdateSideBuff();
    void UpdateMapPosition();
    bool UpdateButtons();
    void RenderMiniMap();
    void RenderTime();
    void RenderMarkers();
    void RenderBattleSkill();
    // A live player, monster or NPC other than the hero: the variants' dots.
    static bool IsMapCharacter(int index);
    // A character's dot at its tile in the current colour.
    void RenderCharacterDot(int index) const;
    // A 3 x 3 dot at a map pixel in the current colour.
    static void RenderDot(int px, int py);
    void SetColor(float r, float g, float b) const;
    void SetOpacityCaption();

    int m_iPosX = 0, m_iPosY = 0;
    int m_iMapX = 0, m_iMapY = 0;
    int m_iTimeX = 0, m_iTimeY = 0;
    int m_iSkillPanelX = 0, m_iSkillPanelY = 0;
    int m_iSkillUpX = 0, m_iSkillUpY = 0;
    int m_iSkillDownX = 0, m_iSkillDownY = 0;
    int m_iSkillIconX = 0, m_iSkillIconY = 0;
    int m_iRequireTextX = 0, m_iRequireTextY = 0;
    int m_iKillTextX = 0, m_iKillTextY = 0;
    int m_iOpacityX = 0, m_iOpacityY = 0;
    int m_iToolTipX = 0, m_iToolTipY = 0;
    int m_iHeroMapX = 0, m_iHeroMapY = 0;
    int m_iHeroDotX = 0, m_iHeroDotY = 0;
    int m_iViewX = 0, m_iViewY = 0;
    float m_fTexU = 0.0f, m_fTexV = 0.0f;
    int m_iScale = 1;
    float m_fOpacity = 1.0f;
    uint8_t m_bSkillPanel = 0;
    uint8_t m_bMouseOnSkillIcon = 0;
    uint8_t m_bColon = 1;
    int m_iHour = 0, m_iMinute = 0;
    float m_fLastBlink = 0.0f;
    int m_iSideBuff = -1;
    SiegeMarker m_Markers[SIEGE_GROUPS];
    CNewUIButton m_SkillUpButton, m_SkillDownButton;
    CNewUIButton m_OpacityButton;
    std::vector<uint8_t> m_BattleSkills;
    size_t m_iCurrentSkill = 0;
};

// Whether the frame may show: a hero with a siege mark (6, 7, 8, 12) and a guild status other than 0.
bool IsSiegeFighterMark(int mark);
// The kills a battle skill needs before it may be used.
int BattleSkillKillRequirement(int skill);

}  // namespace VORN3B
