// The server selection window of the login scene: group buttons in two columns and one below, the
// chosen group's servers with their load gauges, and the two requests of the connect server.
#pragma once
#include "ui/login/button.h"
#include "ui/login/gauge_bar.h"
#include "ui/login/sprite.h"
#include "ui/login/win.h"
#include "ui/login/win_ex.h"

class CServerGroup;

constexpr int SERVER_SEL_GROUP_BUTTONS = 21;   // 0 the centre button, 1-10 left, 11-20 right
constexpr int SERVER_SEL_SERVER_BUTTONS = 16;
constexpr int SERVER_SEL_COLUMN_BUTTONS = 10;
constexpr int SERVER_SEL_DESCRIPTION_BYTES = 83;

class CServerSelWin : public CWin {
public:
    // A 465 x (452 + band height) window without a background; the band has 10 lines.
    void Create();
    void SetPosition(int x, int y) override;
    // Never dragged.
    bool CursorInWin(int area) const override;
    void Show(bool show) override;
    // Rebuilds the buttons from the server list manager.
    void UpdateServerList();

    const CWinEx& GetBand() const { return m_winBand; }
    const CButton& GetGroupButton(int i) const { return m_aGroupBtn[i]; }
    const CButton& GetServerButton(int i) const { return m_aServerBtn[i]; }
    const CGaugeBar& GetServerGauge(int i) const { return m_aServerGauge[i]; }
    const CSprite& GetDecoration(int i) const { return m_aDeco[i]; }
    const CSprite& GetArrow(int i) const { return m_aArrow[i]; }
    int GetSelectedGroupButton() const { return m_iSelectedGroupButton; }
    CServerGroup* GetSelectedGroup() const { return m_pSelectedGroup; }
    int GetServerCount() const { return m_iServerCount; }
    const char* GetDescriptionLine(int i) const { return m_aszDescription[i]; }

protected:
    void ReleaseControls() override;
    void UpdateWhileActive(double dt) override;
    void RenderControls() override;

private:
    void ShowColumnDecorations();
    void PlaceArrow();
    void ShowArrow();
    void PlaceServerButtons();
    void ShowGroupButtons();
    void ShowServerButtons();

    CButton m_aGroupBtn[SERVER_SEL_GROUP_BUTTONS];
    CButton m_aServerBtn[SERVER_SEL_SERVER_BUTTONS];
    CGaugeBar m_aServerGauge[SERVER_SEL_SERVER_BUTTONS];
    CSprite m_aDeco[2];
    CSprite m_aArrow[2];
    CWinEx m_winBand;
    int m_iGroupCount = 0;
    int m_iLeftCount = 0;
    int m_iRightCount = 0;
    int m_iServerCount = 0;
    bool m_bCentreUsed = false;
    int m_iSelectedGroupButton = -1;
    CServerGroup* m_pSelectedGroup = nullptr;
    char m_aszDescription[2][SERVER_SEL_DESCRIPTION_BYTES] = {};
};
