// The three siege battle frames by the hero's place in the siege: the observer's grey dots, the
// soldier's side colours and markers, and the commander's members, groups and orders.
#pragma once
#include <cstdint>
#include <vector>

#include "ui/windows/siege/siege_war_base.h"

namespace VORN3B {

// A frame with no controls of its own: only its layer of dots over the map differs.
class CNewUISiegeWarPlainFrame : public CNewUISiegeWarBase {
protected:
    bool OnCreate(int, int) override { return true; }
    bool OnUpdate() override { return true; }
    void OnRelease() override {}
    // No buttons of its own, so the mouse is left to others.
    bool OnUpdateMouseEvent() override { return true; }
    bool OnUpdateKeyEvent() override { return true; }
    bool OnBtnProcess() override { return false; }
    void OnLoadImages() override {}
    void OnUnloadImages() override {}
    void OnSetPos(int, int) override {}
};

class CNewUISiegeWarObserver : public CNewUISiegeWarPlainFrame {
protected:
    bool OnRender() override;
};

class CNewUISiegeWarSoldier : public CNewUISiegeWarPlainFrame {
protected:
    bool OnRender() override;
};

// A position the server reports to the commander: kind 0, 1 or 2 picks its colour.
struct SiegeMember {
    uint8_t kind;
    uint8_t x;
    uint8_t y;
};

class CNewUISiegeWarCommander : public CNewUISiegeWarBase {
public:
    static constexpr int COMMANDS = 3;
    static constexpr size_t MEMBERS_RESERVED = 1600;

    CNewUISiegeWarCommander() { m_Members.reserve(MEMBERS_RESERVED); }
    void ClearMembers() { m_Members.clear(); }
    // The list stays within the reserved room: a full one lets its oldest member position go (the
    // NPC positions of kind 0 stay while a member one is left), so the newest positions show.
    void AddMember(uint8_t kind, uint8_t x, uint8_t y);
    const std::vector<SiegeMember>& GetMembers() const { return m_Members; }
    int GetSelectedGroup() const { return m_iSelectedGroup; }
    int GetSelectedCommand() const { return m_iSelectedCommand; }
    CNewUIButton& GetGroupButton(int group) { return m_GroupButtons[group]; }
    CNewUIButton& GetCommandButton(int command) { return m_CommandButtons[command]; }
    void SetGroupButtonLook(int group, bool selected);

protected:
    bool OnCreate(int x, int y) override;
    bool OnUpdate() override { return true; }
    bool OnRender() override;
    void OnRelease() override { m_Members.clear(); }
    bool OnUpdateMouseEvent() override;
    bool OnUpdateKeyEvent() override { return true; }
    bool OnBtnProcess() override;
    void OnLoadImages() override;
    void OnUnloadImages() override;
    void OnSetPos(int x, int y) override;

private:
    void InitGroupButtons();
    void InitCommandButtons();
    // The command column beside the selected group (beside groups 5 to 7 for the last two).
    void PlaceCommandButtons();
    int CommandColumnTop() const;
    void SendOrder();

    int m_iGroupX = 0, m_iGroupY = 0;
    CNewUIButton m_GroupButtons[SIEGE_GROUPS];
    CNewUIButton m_CommandButtons[COMMANDS];
    int m_iSelectedGroup = -1;
    int m_iSelectedCommand = -1;
    uint8_t m_bMouseInMap = 0;
    std::vector<SiegeMember> m_Members;
};

}  // namespace VORN3B
