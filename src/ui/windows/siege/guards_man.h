// The guild's siege registration as the guard's answers report it, and the rules the guard window
// asks of it: who may register, and the siege marks the hero carries.
#pragma once

constexpr int ITEM_TYPE_SIEGE_MARK = 7189;  // group 14 index 21; level 3 is the siege mark
constexpr int SIEGE_MARK_LEVEL = 3;

class CUIGuardsMan {
public:
    virtual ~CUIGuardsMan() = default;
    bool IsRegistered() const { return m_iRegistered == 1; }
    int GetRegMarkCount() const { return m_iRegMarkCount; }
    // A guild master of level 200 or more.
    bool CanRegisterSiege() const;
    // The marks the bag's siege-mark items stand for (their durabilities added up).
    int GetMarkCount() const;
    // The bag slot of the first siege-mark item page by page, -1 without one.
    int FindMarkSlot() const;

    // Written by the guard's answers only.
    void SetRegistered(bool registered) { m_iRegistered = registered ? 1 : 0; }
    void SetRegMarkCount(int count) { m_iRegMarkCount = count; }

private:
    int m_iRegistered = 0;
    int m_iRegMarkCount = 0;
};

extern CUIGuardsMan g_GuardsMan;
