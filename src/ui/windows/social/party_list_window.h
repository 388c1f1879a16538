// The party list HUD (interface 43): a row per party member with name, life bar, buff icons, the
// leave button and, for the leader, the flags that hand the leadership over.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "data/party_list.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

constexpr int PARTY_MEMBER_BUFFS = 16;

// The buffs of one member as message 2E gives them.
struct PartyMemberBuffs {
    char name[11];
    int32_t count;
    struct Entry {
        uint8_t buff;   // buff id, from 1
        int32_t value;  // not shown
    } entries[PARTY_MEMBER_BUFFS];
};

class CNewUIPartyListWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 43; }
    float GetLayerDepth() override { return 5.4f; }
    ~CNewUIPartyListWindow() override { Release(); }

    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void SetPos(int x, int y) override;
    // Hugs the right edge of the play area left free by the side windows.
    void SetRightEdge(int width) { SetPos(width - 79, GetY()); }

    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override { return true; }
    bool Render() override;

    // The character index of the hovered row's member, -1 when no row is hovered.
    int GetHoveredMemberCharacter() const;
    // Per member: 1 not in view (-1), 2 in view (0 or more), 0 otherwise.
    void UpdateMemberViewStates();
    uint8_t GetMemberViewState(int member) const {
        return member >= 0 && member < MAX_PARTY_MEMBERS ? m_ViewState[member] : 0;
    }
    // Stores a member's buffs, replacing the record of a known name.
    void SetMemberBuffs(const PartyMemberBuffs& buffs) { m_MemberBuffs[buffs.name] = buffs; }
    const PartyMemberBuffs* FindMemberBuffs(const char* name) const;
    // Makes the member the target of the hero's current skill when that skill aims at party members.
    bool SelectSkillTarget(int member);

    bool IsActive() const { return m_bActive; }
    bool IsExpanded() const { return m_bExpanded; }
    bool IsHeroLeader() const { return m_bHeroIsLeader; }
    int GetHoveredRow() const { return m_iHoveredRow; }
    int GetHoveredLeaderFlagRow() const { return m_iHoveredLeaderFlag; }
    VORN3B::CNewUIButton& GetMemberButton(int member) { return m_MemberButtons[member]; }

private:
    bool UpdateMemberRows();
    void RenderMemberBuffs();
    void UnloadImages();

    VORN3B::CNewUIButton m_MemberButtons[MAX_PARTY_MEMBERS];
    bool m_bActive = false;
    bool m_bExpanded = true;
    int m_iRowHeight = 24;
    int m_iHoveredRow = -1;
    int m_iLeaderNameWidth = 48;
    int m_iMemberNameWidth = 58;
    bool m_bHeroIsLeader = false;
    int m_iHoveredLeaderFlag = -1;
    std::map<std::string, PartyMemberBuffs> m_MemberBuffs;
    VORN3B::CWindowImageSet m_Images;
    uint8_t m_ViewState[MAX_PARTY_MEMBERS] = {};
};

// Window 43 of the game scene, null before the game-scene windows are made.
CNewUIPartyListWindow* GetNewUIPartyListWindow();
// True when member 0 is the hero, by name.
bool IsHeroPartyLeader();
// True when the member's name is the hero's.
bool IsHeroPartyMember(int member);
