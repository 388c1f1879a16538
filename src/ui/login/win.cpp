// The window base of the login and character scenes: a rectangle with an optional background sprite,
// registered buttons, shown and active states and dragging by its 26-pixel title strip.
#include "ui/login/win.h"

#include "core/input.h"

// The buttons are members of the concrete window and are gone by now: only the list is emptied.
CWin::~CWin() {
    m_ButtonList.RemoveAll();
    m_pBackground.reset();
}

void CWin::ReleaseButtons() {
    while (m_ButtonList.GetCount() > 0) static_cast<CButton*>(m_ButtonList.PopHead())->ReleaseText();
}

void CWin::Release() {
    // The derived window's own controls go first, through the virtual hook. The buttons themselves
    // are not deleted, since the list doesn't own them.
    ReleaseControls();
    ReleaseButtons();
    m_pBackground.reset();
}

void CWin::ResetPlacement() {
    m_iX = m_iY = 0;
    m_iDragX = m_iDragY = 0;
    m_iCursorRefX = m_iCursorRefY = 0;
    m_bShow = m_bActive = m_bDocked = false;
    m_iState = WIN_IDLE;
}

void CWin::Create(int width, int height, int textureId, bool tiled) {
    // The qualified call skips a derived Release, though ReleaseControls inside it still reaches
    // the derived class. It also empties the button list, so buttons are registered after Create.
    CWin::Release();
    // Only WIN_BACK_NONE (-2) lies below this bound and leaves the window without a sprite; the
    // dimmer (-1) gets one, tinted black at alpha 128.
    if (textureId >= WIN_BACK_DIMMER) {
        m_pBackground.reset(new CSprite());
        m_pBackground->Create(width, height, textureId, 0, nullptr, 0, 0, tiled);
        if (textureId == WIN_BACK_DIMMER) {
            m_pBackground->SetAlpha(128);
            m_pBackground->SetColor(0, 0, 0);
        }
    }
    ResetPlacement();
    m_iWidth = width;
    m_iHeight = height;
}

void CWin::SetPosition(int x, int y) {
    m_iX = x;
    m_iY = y;
    // Only the background follows here; registered buttons are not moved.
    if (m_pBackground) m_pBackground->SetPosition(x, y);
}

bool CWin::CursorInWin(int area) const {
    if (!m_bShow) return false;
    const CInput& input = CInput::GetInstance();
    const int cx = input.GetCursorX(), cy = input.GetCursorY();
    switch (area) {
    // The right and bottom edges are exclusive: a window at x 100 with width 50 covers 100 to 149.
    case WIN_AREA_WINDOW: return cx >= m_iX && cx < m_iX + m_iWidth && cy >= m_iY && cy < m_iY + m_iHeight;
    case WIN_AREA_TITLE: return cx >= m_iX && cx < m_iX + m_iWidth && cy >= m_iY && cy < m_iY + WIN_TITLE_HEIGHT;
    case WIN_AREA_BUTTONS: {
        for (POSITION pos = m_ButtonList.GetHead(); pos;)
            if (static_cast<CButton*>(m_ButtonList.GetNext(pos))->CursorInButton()) return true;
        return CursorInButtonlike();
    }
    default: return false;
    }
}

void CWin::Show(bool show) {
    if (m_pBackground) m_pBackground->Show(show);
    m_bShow = show;
    // Hiding also deactivates, but showing again does not activate; that takes a separate Active
    // call.
    if (!show) m_bActive = false;
}

void CWin::Render() {
    if (!m_bShow) return;
    if (m_pBackground) m_pBackground->Render();
    // Registered buttons are not drawn from here directly; RenderControls has to call
    // RenderButtons for them.
    RenderControls();
}

void CWin::Update(double dt) {
    if (!m_bShow) return;
    const CInput& input = CInput::GetInstance();
    // Ending the drag comes before the button check, so the buttons are updated again in the very
    // tick of the release. During a drag they are skipped.
    if (input.IsLButtonUp()) m_iState = WIN_IDLE;
    if (m_iState == WIN_IDLE)
        for (POSITION pos = m_ButtonList.GetHead(); pos;) static_cast<CButton*>(m_ButtonList.GetNext(pos))->Update();
    UpdateWhileShow(dt);
    // Inactive windows still update their buttons and UpdateWhileShow, but cannot start or
    // continue a drag.
    if (!m_bActive) return;
    if (input.IsLButtonDown() && CursorInWin(WIN_AREA_TITLE)) {
        m_iCursorRefX = input.GetCursorX();
        m_iCursorRefY = input.GetCursorY();
        m_iDragX = m_iX;
        m_iDragY = m_iY;
        m_iState = WIN_DRAG_TITLE;
    }
    if (m_iState == WIN_DRAG_TITLE) {
        // Adds the cursor's movement since the last tick: a window at 100 with the cursor going
        // from 110 to 115 moves to 105.
        m_iDragX += input.GetCursorX() - m_iCursorRefX;
        m_iDragY += input.GetCursorY() - m_iCursorRefY;
        // While docked the window stays put but the drag position keeps following the cursor, so
        // once undocked it moves to where the drag has got to.
        if (!m_bDocked) SetPosition(m_iDragX, m_iDragY);
        m_iCursorRefX = input.GetCursorX();
        m_iCursorRefY = input.GetCursorY();
    }
    UpdateDrag();
    UpdateWhileActive(dt);
}

void CWin::SetSize(int width, int height, int which) {
    if (which & SPRITE_X) m_iWidth = width;
    if (which & SPRITE_Y) m_iHeight = height;
    if (m_pBackground) m_pBackground->SetSize(width, height, which);
}

// Only the pointer is kept, so the button must outlive its place in the list. The order of
// registering is the order of updating and drawing.
void CWin::RegisterButton(CButton* button) { m_ButtonList.AddTail(button); }

void CWin::RenderButtons() {
    for (POSITION pos = m_ButtonList.GetHead(); pos;) static_cast<CButton*>(m_ButtonList.GetNext(pos))->Render();
}

void CWin::SetButtonsActive(bool active) {
    for (POSITION pos = m_ButtonList.GetHead(); pos;)
        static_cast<CButton*>(m_ButtonList.GetNext(pos))->SetActive(active);
}

uint8_t CWin::GetBgAlpha() const { return m_pBackground ? m_pBackground->GetAlpha() : 0; }

void CWin::SetBgAlpha(uint8_t alpha) {
    if (m_pBackground) m_pBackground->SetAlpha(alpha);
}
