// The character information window (interface 16): the hero's name, level, points and statistics, and
// the buttons that spend free points and open the pet and master windows.
#pragma once
#include <cstdint>

#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"
#include "ui/windows/window_frame.h"

// The chance shown for a fruit counter pair: 100 up to a count of 10, then by the share of the limit used.
int GetFruitChance(int count, int limit);

// C1 F3 06: spend one free point on statistic 0 (Strength) to 4 (Command).
void SendRequestAddPoint(uint8_t statistic);
// C1 F6 10: the quest whose request the opened window reports fulfilled.
void SendRequestQuestDone(uint32_t quest);

class CNewUICharacterInfoWindow : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int STAT_BUTTONS = 5;
    static constexpr int WIDTH = 190;
    static constexpr int HEIGHT = 429;
    static constexpr uint32_t QUEST_REPORTED_ON_OPENING = 65545;

    ~CNewUICharacterInfoWindow() override { Release(); }
    int GetInterfaceId() const override { return 16; }
    float GetLayerDepth() override { return 5.1f; }

    bool Create(VORN3B::CNewUIManager* manager, int x = 0, int y = 0);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void SetPos(int x, int y) override;

    bool Render() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;
    void OpeningProcess() override;

    const VORN3B::CNewUIButton& GetStatButton(int i) const { return m_StatButtons[i]; }
    const VORN3B::CNewUIButton& GetMasterButton() const { return m_MasterButton; }
    // The statistics a hero of this base class can raise: Command only for base class 4.
    static int GetStatButtonCount();

private:
    void LoadImages();
    void UnloadImages();
    void SetButtons();
    bool ProcessButtons();
    void ApplyEquipmentLevels();
    void RenderBackground();
    void RenderHeader();
    void RenderLevelTable();
    void RenderStatistics();
    void RenderButtons();

    VORN3B::CNewUIButton m_StatButtons[STAT_BUTTONS];
    VORN3B::CNewUIButton m_CloseButton;
    VORN3B::CNewUIButton m_PetButton;
    VORN3B::CNewUIButton m_MasterButton;
    CWindowFrameImages m_Frame;
    VORN3B::CWindowImageSet m_Images;
};
