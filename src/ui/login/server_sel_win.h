// The server selection window of the login scene (least form: its frame and band, placed and shown as
// the server list arrives; the group and server buttons come with the server list).
#pragma once
#include "ui/login/win.h"
#include "ui/login/win_ex.h"

class CServerSelWin : public CWin {
public:
    // A 465 x (452 + band height) window without a background; the band has 10 lines.
    void Create();
    void SetPosition(int x, int y) override;
    // Never dragged.
    bool CursorInWin(int area) const override;
    const CWinEx& GetBand() const { return m_winBand; }

protected:
    void ReleaseControls() override;
    void RenderControls() override;

private:
    CWinEx m_winBand;
};
