// The window base of the login and character scenes: a rectangle with an optional background sprite,
// registered buttons, shown and active states and dragging by its 26-pixel title strip.
#pragma once
#include <memory>

#include "core/pointer_list.h"
#include "ui/login/button.h"
#include "ui/login/sprite.h"

// CWin::CursorInWin areas.
constexpr int WIN_AREA_WINDOW = 0;
constexpr int WIN_AREA_TITLE = 2;
constexpr int WIN_AREA_BUTTONS = 3;
constexpr int WIN_AREA_BOTTOM_EDGE = 4;
constexpr int WIN_AREA_TOP_EDGE = 5;

// CWin states.
constexpr int WIN_IDLE = 0;
constexpr int WIN_DRAG_TITLE = 2;
constexpr int WIN_DRAG_BOTTOM = 3;
constexpr int WIN_DRAG_TOP = 4;

constexpr int WIN_TITLE_HEIGHT = 26;
// Background texture ids of CWin::Create: a half-transparent black rectangle, or none at all.
constexpr int WIN_BACK_DIMMER = -1;
constexpr int WIN_BACK_NONE = -2;

class CWin {
public:
    CWin() = default;
    virtual ~CWin();
    CWin(const CWin&) = delete;
    CWin& operator=(const CWin&) = delete;

    virtual void Release();
    virtual void SetPosition(int x, int y);
    virtual bool CursorInWin(int area) const;
    virtual void Show(bool show);
    virtual void Active(bool active) { m_bActive = active; }
    virtual void Render();
    virtual int SetLine(int /*count*/) { return 0; }

    // Creating again releases first. The window is hidden, inactive and idle at (0, 0) afterwards.
    void Create(int width, int height, int textureId = WIN_BACK_NONE, bool tiled = false);
    // One logic tick; dt in milliseconds since the previous one.
    void Update(double dt);
    void SetSize(int width, int height, int which = SPRITE_XY);
    void RegisterButton(CButton* button);
    void RenderButtons();
    void SetButtonsActive(bool active);

    int GetXPos() const { return m_iX; }
    int GetYPos() const { return m_iY; }
    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
    bool IsShow() const { return m_bShow; }
    bool IsActive() const { return m_bActive; }
    int GetState() const { return m_iState; }
    int GetDragXPos() const { return m_iDragX; }
    int GetDragYPos() const { return m_iDragY; }
    void SetDocking(bool docked) { m_bDocked = docked; }
    bool IsDocked() const { return m_bDocked; }
    // The background's alpha; 0 and nothing for a window without one.
    uint8_t GetBgAlpha() const;
    void SetBgAlpha(uint8_t alpha);
    const CSprite* GetBackground() const { return m_pBackground.get(); }

protected:
    virtual void ReleaseControls() {}
    virtual bool CursorInButtonlike() const { return false; }
    virtual void UpdateWhileShow(double /*dt*/) {}
    virtual void UpdateDrag() {}
    virtual void UpdateWhileActive(double /*dt*/) {}
    virtual void RenderControls() {}

    // Shared by CWin::Create and CWinEx::Create: the place, the drag and the flags back to a new window's.
    void ResetPlacement();
    // Takes the registered buttons off the list and frees their captions.
    void ReleaseButtons();

    int m_iCursorRefX = 0, m_iCursorRefY = 0;
    bool m_bShow = false;
    bool m_bActive = false;
    bool m_bDocked = false;
    int m_iState = WIN_IDLE;
    std::unique_ptr<CSprite> m_pBackground;
    int m_iX = 0, m_iY = 0;
    int m_iWidth = 0, m_iHeight = 0;
    int m_iDragX = 0, m_iDragY = 0;
    CPointerList m_ButtonList;  // CButton*, not owned
};
