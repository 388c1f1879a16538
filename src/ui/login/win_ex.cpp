// A window drawn as a frame of five sprites whose middle grows in whole lines; dragging its top or
// bottom edge changes the line count.
#include "ui/login/win_ex.h"

#include "core/input.h"

// Lays out a top, two sides and a bottom around a fill, and resizes them by a line count. Create
// sets the pieces and the limits; SetPosition places the pieces from the top-left corner.
// SetHeight and UpdateDrag turn pixels into a line count and hand it to SetLine, which clamps it
// and stretches the middle. A drag lasts over several UpdateDrag calls through m_iState and
// m_iEdgeAnchor.
CWinEx::~CWinEx() {
    for (CSprite& piece : m_aPiece) piece.Release();
}

void CWinEx::Release() {
    ReleaseControls();
    ReleaseButtons();
    for (CSprite& piece : m_aPiece) piece.Release();
}

void CWinEx::Create(const SpriteImage images[WINEX_PIECES], int minLines, int maxLines) {
    // The qualified call skips virtual dispatch, so a derived class's Release does not run here.
    CWinEx::Release();
    for (int i = 0; i < WINEX_PIECES; ++i) {
        const bool tiled = i == WINEX_FILL || i == WINEX_LEFT || i == WINEX_RIGHT;
        m_aPiece[i].CreateFromImage(images[i], 0, 0, tiled);
    }
    const CSprite& top = m_aPiece[WINEX_TOP];
    m_aPiece[WINEX_FILL].SetSize(top.GetWidth() - 6, 0, SPRITE_X);
    ResetPlacement();
    m_iWidth = top.GetWidth();
    m_iHeight = top.GetHeight() + m_aPiece[WINEX_BOTTOM].GetHeight() + m_aPiece[WINEX_LEFT].GetHeight();
    m_iMinLines = m_iLines = minLines;
    m_iMaxLines = maxLines;
}

void CWinEx::SetPosition(int x, int y) {
    CSprite& top = m_aPiece[WINEX_TOP];
    CSprite& left = m_aPiece[WINEX_LEFT];
    CSprite& right = m_aPiece[WINEX_RIGHT];
    top.SetPosition(x, y);
    m_aPiece[WINEX_FILL].SetPosition(x + 3, y + 3);
    left.SetPosition(x, y + top.GetHeight());
    right.SetPosition(x + top.GetWidth() - right.GetWidth(), left.GetYPos());
    m_aPiece[WINEX_BOTTOM].SetPosition(x, left.GetYPos() + left.GetHeight());
    m_iX = x;
    m_iY = y;
}

int CWinEx::SetLine(int count) {
    if (count < m_iMinLines) count = m_iMinLines;
    if (count > m_iMaxLines) count = m_iMaxLines;
    if (count == m_iLines) return m_iLines;
    const int previous = m_iLines;
    m_iLines = count;
    const int middle = m_iLines * GetLineHeight();
    CSprite& left = m_aPiece[WINEX_LEFT];
    // The left piece is resized before the bottom is placed, because the bottom's position is read
    // from the left piece's new height.
    left.SetSize(0, middle, SPRITE_Y);
    m_aPiece[WINEX_RIGHT].SetSize(0, middle, SPRITE_Y);
    m_aPiece[WINEX_BOTTOM].SetPosition(0, left.GetYPos() + left.GetHeight(), SPRITE_Y);
    m_iHeight = middle + m_aPiece[WINEX_TOP].GetHeight() + m_aPiece[WINEX_BOTTOM].GetHeight();
    m_aPiece[WINEX_FILL].SetSize(0, m_iHeight - 6, SPRITE_Y);
    return previous;
}

bool CWinEx::CursorInWin(int area) const {
    if (!m_bShow) return false;
    const CInput& input = CInput::GetInstance();
    const int cx = input.GetCursorX(), cy = input.GetCursorY();
    const bool inX = cx >= m_iX && cx < m_iX + m_iWidth;
    if (area == WIN_AREA_BOTTOM_EDGE && inX && cy >= m_iY + m_iHeight - 5 && cy < m_iY + m_iHeight) return true;
    if (area == WIN_AREA_TOP_EDGE && inX && cy >= m_iY && cy < m_iY + 4) return true;
    return CWin::CursorInWin(area);
}

int CWinEx::LinesForDistance(int d) const {
    const int lineHeight = GetLineHeight();
    // The line under the cursor counts as a whole one: with lines of 10 pixels and a minimum of 3,
    // d = 29 gives 3 and d = 45 gives 5. The line height must not be 0.
    return d < lineHeight * m_iMinLines ? m_iMinLines : d / lineHeight + 1;
}

// A frame without a textured left piece has no line height to divide by: its edges do not drag.
void CWinEx::UpdateDrag() {
    const int lineHeight = GetLineHeight();
    if (lineHeight <= 0) return;
    const CInput& input = CInput::GetInstance();
    if (input.IsLButtonDown()) {
        if (CursorInWin(WIN_AREA_TOP_EDGE)) {
            // The anchor is where the top would sit with no lines, so it stays fixed while the
            // window grows upwards: y 100 with 5 lines of 10 gives 150.
            m_iEdgeAnchor = lineHeight * m_iLines + m_iY;
            m_iState = WIN_DRAG_TOP;
        }
        if (CursorInWin(WIN_AREA_BOTTOM_EDGE)) {
            m_iEdgeAnchor = m_iY + m_aPiece[WINEX_TOP].GetHeight() + m_aPiece[WINEX_BOTTOM].GetHeight();
            m_iState = WIN_DRAG_BOTTOM;
        }
    }
    if (m_iState == WIN_DRAG_BOTTOM) {
        SetLine(LinesForDistance(input.GetCursorY() - m_iEdgeAnchor));
    } else if (m_iState == WIN_DRAG_TOP) {
        SetLine(LinesForDistance(m_iEdgeAnchor - input.GetCursorY()));
        // Uses the clamped count, so the bottom edge stays still and the top stops at the limits.
        // With anchor 150 and the cursor at 85, 7 lines of 10 put the top at 80.
        SetPosition(m_iX, m_iEdgeAnchor - lineHeight * m_iLines);
    }
}

int CWinEx::SetHeight(int height) {
    const int lineHeight = GetLineHeight();
    if (lineHeight <= 0) return m_iLines;
    // The division drops a partial line: height 127 less 20 for the top and 20 for the bottom
    // leaves 87, so 8 lines of 10. The result is SetLine's, the count before the change.
    return SetLine((height - m_aPiece[WINEX_TOP].GetHeight() - m_aPiece[WINEX_BOTTOM].GetHeight()) / lineHeight);
}

void CWinEx::Show(bool show) {
    for (CSprite& piece : m_aPiece) piece.Show(show);
    m_bShow = show;
    if (!show) m_bActive = false;
}

void CWinEx::Render() {
    if (!m_bShow) return;
    // Array order puts the fill down first, so the frame pieces cover its edges.
    for (const CSprite& piece : m_aPiece) piece.Render();
    RenderControls();
}
