// The Durizi Ridazi result board (interface 32): the match's outcome and the two sides' players; its
// closing tells the server.
#pragma once
#include <cstdint>
#include <vector>

#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

// C1 BF 05: the result board was closed; plain.
void SendRequestCursedTempleResultClosed();

class CNewUICursedTempleResult : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int WIDTH = 230, HEIGHT = 282;
    // The rows the board has room for on each side.
    static constexpr size_t kRowsShown = 5;

    ~CNewUICursedTempleResult() override;
    bool Create(VORN3B::CNewUIManager* manager, int x = 0, int y = 0);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void SetPos(int x, int y) override;
    int GetInterfaceId() const override { return 32; }
    float GetLayerDepth() override { return 10.2f; }
    bool ClosingProcess() override;
    bool Render() override;
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    struct Row {
        char name[11];
        uint8_t team;
        uint8_t classByte;
        int32_t points;
        uint16_t teamScore;
    };
    // Result 0, no fade, the own team 2 (none), both lists empty.
    void ClearResult();
    // C1 BF 04: the scores decide for the own team (a side needs more than the other and at least 2
    // points), and each player row goes to its side's list; rows past the frame's end are not read.
    void SetResult(const uint8_t* frame);
    VORN3B::CNewUIButton& GetCloseButton() { return m_CloseButton; }

    int m_iResult = 0;  // 0 none, 1 success, 2 failure
    float m_fFade = 0.0f;
    int m_iOwnTeam = 2;
    std::vector<Row> m_Allied, m_Illusion;

private:
    void RenderRows(const std::vector<Row>& rows, int top, uint32_t colour) const;

    VORN3B::CNewUIButton m_CloseButton;
    VORN3B::CWindowImageSet m_Images;
};
