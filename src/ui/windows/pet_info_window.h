// The pet information window (interface 11): the state of the hero's horse and dark spirit by tab.
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIPetInfoWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 11; }
    float GetLayerDepth() override { return 2.3f; }
    void OpeningProcess() override { UpdateDamage(m_iCurrentTab); }
    bool Render() override;
    bool UpdateMouseEvent() override;
    // 0 the horse, 1 the dark spirit; the damage shown follows the tab.
    void SelectTab(int tab);
    void UpdateDamage(int tab);
    int GetCurrentTab() const { return m_iCurrentTab; }
    int GetDamageMin() const { return m_iDamageMin; }
    int GetDamageMax() const { return m_iDamageMax; }

private:
    int m_iCurrentTab = 0;
    int m_iDamageMin = 0;
    int m_iDamageMax = 0;
    float m_fDamageBonus = 0;
};
