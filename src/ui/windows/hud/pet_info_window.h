// The pet information window (interface 11): the state of the hero's horse and dark spirit by tab.
#pragma once
#include "assets/asset_loads.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/new_ui_radio_button.h"

struct PetInfoRecord;

class CNewUIPetInfoWindow : public VORN3B::CNewUIEmptyWindow {
public:
    ~CNewUIPetInfoWindow() override { Release(); }
    int GetInterfaceId() const override { return 11; }
    float GetLayerDepth() override { return 2.3f; }
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void SetPos(int x, int y) override;
    void OpeningProcess() override { UpdateDamage(m_iCurrentTab); }
    bool Render() override;
    bool Update() override;
    bool UpdateMouseEvent() override;
    // 0 the horse, 1 the dark spirit; the damage shown follows the tab.
    void SelectTab(int tab);
    void UpdateDamage(int tab);
    int GetCurrentTab() const { return m_iCurrentTab; }
    int GetDamageMin() const { return m_iDamageMin; }
    int GetDamageMax() const { return m_iDamageMax; }
    VORN3B::CNewUIRadioGroupButton& GetTabs() { return m_Tabs; }
    // The fill of the life bar for a life: 147 units at 255 and above, none at 0.
    static int LifeBarWidth(int life);

private:
    void LoadImages();
    void UnloadImages();
    void SetButtonInfo();
    // The level, life bar and values of a record in the table whose corner is (tx, ty).
    void RenderRecordLines(int tx, int ty, const PetInfoRecord& info);
    void RenderHorsePage(const PetInfoRecord& info);
    void RenderSpiritPage(const PetInfoRecord& info);

    VORN3B::CNewUIRadioGroupButton m_Tabs;
    VORN3B::CNewUIButton m_ExitButton;
    int m_iCurrentTab = 0;
    int m_iSpare = 0;
    int m_iDamageMin = 0;
    int m_iDamageMax = 0;
    float m_fDamageBonus = 0;
    bool m_bImagesLoaded = false;
};
