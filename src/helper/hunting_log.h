// The hunting log (interface 82): time, damage, money and experience of the helper's hunt, per minute
// and by the last gain, with an estimate of the time to the next level; dragged by its title strip.
#pragma once
#include <cstdint>

#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

// The close button picture the hunting log loads and the event timer uses too.
constexpr int TEXTURE_MACRO_CLOSE = 31961;

class CNewUIHuntingLog : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int PANEL_WIDTH = 110, PANEL_HEIGHT = 96;
    static constexpr int ROWS = 7;

    ~CNewUIHuntingLog() override;
    int GetInterfaceId() const override { return 82; }
    float GetLayerDepth() override { return 1.3f; }
    using CNewUIEmptyWindow::Create;
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    // The clock and the per-minute counters start again; the last gains stay.
    void OpeningProcess() override;
    bool Render() override;
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;
    // The window and its close button follow.
    void SetPos(int x, int y) override;

    // Out of the way of an event panel: moves unless it already sits clear of it; Update brings it back.
    void MoveAside(int x, int y);
    bool IsMovedAside() const { return m_bMovedAside != 0; }
    // A new level: its time counts from now.
    void ResetLevelTimer();
    void AddExperience(int64_t experience);
    void AddZen(int zen);
    void AddDamage(int64_t damage);

    // The counters at the clock's time now: the minute boundary is passed as the render passes it.
    void UpdateClock(uint32_t now);
    // The values of the seven rows as drawn (times as "%02d:%02d:%02d", numbers as the number format).
    void FormatRows(uint32_t now, char rows[ROWS][32]) const;
    bool IsContentsShown() const { return m_bShowContents != 0; }
    int64_t GetLevelExperience() const { return m_i64LevelExperience; }
    uint32_t GetLevelStartTick() const { return m_dwLevelStart; }

private:
    VORN3B::CNewUIButton m_CloseButton;
    int m_iSavedX = 0, m_iSavedY = 0;
    uint8_t m_bMovedAside = 0;
    int m_iDragX = 0, m_iDragY = 0;
    uint8_t m_bDragging = 0;
    uint32_t m_dwStartTime = 0;
    int64_t m_iDamage = 0;
    int64_t m_iLastExperience = 0;
    int64_t m_iLastZen = 0;
    int64_t m_iMinuteExperience = 0;
    int64_t m_iMinuteZen = 0;
    int64_t m_iLastMinuteExperience = 0;
    int64_t m_iLastMinuteZen = 0;
    uint8_t m_bMinuteArmed = 0;
    uint8_t m_bShowContents = 1;
    // Kept though not drawn: the experience since the last level-up and when it began.
    int64_t m_i64LevelExperience = 0;
    uint32_t m_dwLevelStart = 0;
    VORN3B::CWindowImageSet m_Images;
};

// The one hunting log of the run.
CNewUIHuntingLog* GetNewUIHuntingLog();
