// The siege warfare window (interface 53): chooses the hero's battle frame by his place in the siege,
// owns it, counts the siege's time down and hands the server's siege messages to the frame.
#pragma once
#include <cstdint>
#include <memory>

#include "ui/framework/new_ui_empty_window.h"
#include "ui/windows/siege/siege_war_frames.h"

struct CHARACTER;

class CNewUISiegeWarfare : public VORN3B::CNewUIEmptyWindow {
public:
    enum PanelKind { PANEL_NONE = -1, PANEL_OBSERVER = 0, PANEL_COMMANDER = 1, PANEL_SOLDIER = 2 };

    ~CNewUISiegeWarfare() override { CNewUISiegeWarfare::Release(); }
    int GetInterfaceId() const override { return 53; }
    float GetLayerDepth() override { return 1.6f; }
    // Registers, keeps the position and shows the window: it draws only through its frame.
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    void Release() override;
    bool Render() override;
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    void SetHeroGuildInfo(const CHARACTER* hero);
    // The frame for the hero's mark, guild rank and union; any earlier frame goes first.
    void InitState();
    // No frame, no guild.
    void ResetState();
    void SetTimeLeft(int hours, int minutes);
    // An order for a group's marker: group, tile x, tile y, command.
    void SetCastleState(const uint8_t record[4]);
    void OnSiegeStart();
    void OnSiegeEnd();
    // The positions reported to the commander; any other frame takes none.
    void ClearMarkers();
    void AddMarker(int kind, int x, int y);

    int GetPanelKind() const { return m_iPanelKind; }
    bool IsFighter() const { return m_bFighter != 0; }
    VORN3B::CNewUISiegeWarBase* GetPanel() const { return m_pPanel.get(); }
    int GetHours() const { return m_iHours; }
    int GetMinutes() const { return m_iMinutes; }

private:
    void ReleasePanel();
    bool InSiegeWorld() const;

    std::unique_ptr<VORN3B::CNewUISiegeWarBase> m_pPanel;
    int16_t m_iGuildIndex = -1;
    uint8_t m_byGuildStatus = 255;
    int m_iPanelKind = PANEL_NONE;
    int m_iHours = 0, m_iMinutes = 0;
    int m_iMillisecondsLeft = 0;
    uint32_t m_dwLastTick = 0;
    uint8_t m_bFighter = 1;
};

// Window 53 of the window system, or null before the game scene's windows are made.
CNewUISiegeWarfare* GetNewUISiegeWarfare();
