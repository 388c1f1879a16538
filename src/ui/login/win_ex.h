// A window drawn as a frame of five sprites whose middle grows in whole lines; dragging its top or
// bottom edge changes the line count.
#pragma once
#include "ui/login/win.h"

// The pieces of the frame, in the order CWinEx::Create takes their images.
enum WinExPiece { WINEX_FILL = 0, WINEX_TOP, WINEX_BOTTOM, WINEX_LEFT, WINEX_RIGHT, WINEX_PIECES };

class CWinEx : public CWin {
public:
    CWinEx() = default;
    ~CWinEx() override;

    void Release() override;
    void SetPosition(int x, int y) override;
    bool CursorInWin(int area) const override;
    void Show(bool show) override;
    void Render() override;
    // Clamped into [minimum, maximum]; answers the previous count (the current one when unchanged).
    int SetLine(int count) override;

    // images: fill (tiled), top, bottom, left (tiled), right (tiled).
    void Create(const SpriteImage images[WINEX_PIECES], int minLines, int maxLines);
    // The line count that fits a height in pixels.
    int SetHeight(int height);
    int GetLine() const { return m_iLines; }
    // The height of one middle line: the left piece's texture height; 0 when it has no texture.
    int GetLineHeight() const { return m_aPiece[WINEX_LEFT].GetTexHeight(); }
    const CSprite& GetPiece(int piece) const { return m_aPiece[piece]; }

protected:
    void UpdateDrag() override;

private:
    // The line count for a drag distance d from the edge anchor.
    int LinesForDistance(int d) const;

    CSprite m_aPiece[WINEX_PIECES];
    int m_iMaxLines = 0;
    int m_iMinLines = 0;
    int m_iLines = 0;
    int m_iEdgeAnchor = 0;
};
