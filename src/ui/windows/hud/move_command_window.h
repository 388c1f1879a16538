// The move command window (interface 2): the move list's destinations, which the hero may use now,
// the teleport request of a clicked row, and the list's pixel-stepped scroll bar.
#pragma once
#include <cstdint>
#include <vector>

#include "assets/asset_loads.h"
#include "ui/framework/new_ui_empty_window.h"

struct MOVE_COMMAND_INFO;

class CNewUIMoveCommandWindow : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int kVisibleRows = 24;

    int GetInterfaceId() const override { return 2; }
    float GetLayerDepth() override { return 8.3f; }
    // Registers hidden at (x, y) with its list copied and its scroll bar pictures loaded.
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    // The layout, a fresh copy of the move list and the scroll bar at the top.
    void SetPos(int x, int y) override;
    // At every opening: the list again, the marks of the chosen server, the rows' states, the top.
    void OpeningProcess() override;

    bool Render() override;
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    // Each visible row: may the hero use it now (level, money, PK level, equipment, server, Sworn).
    void UpdateRowStates();
    // The Sworn destination (index 42) is marked unless the chosen server's flag bit 0 is set.
    void UpdateMarkedRows();
    void UpdateVisibleRange();
    // The thumb moved by d pixels; whole row steps are taken when enough movement gathered.
    void ScrollDown(int d);
    void ScrollUp(int d);

    const std::vector<MOVE_COMMAND_INFO*>& GetRows() const { return m_listMoveInfoData; }
    int GetFirstVisibleRow() const { return m_iFirstVisibleRow; }
    int GetEndVisibleRow() const { return m_iEndVisibleRow; }
    int GetThumbY() const { return m_ScrollBtnPos[1]; }
    int GetCurrentStep() const { return m_icurMoveScrBtnPixelperStep; }
    bool IsScrollEnabled() const { return m_bScrollEnabled != 0; }

private:
    // True when a click was taken (a row's request or the close bar).
    bool HandleMouse();
    // Takes whole steps out of the gathered movement; answers the pixels they moved the thumb.
    int StepScrollButton(bool down, int gathered);
    void RenderFrame();
    void RenderRows();
    void MoveThumb(int pixels);

    int m_iRowHeight = 12;
    std::vector<MOVE_COMMAND_INFO*> m_listMoveInfoData;
    int m_TitlePos[2] = {};
    int m_RowOrigin[2] = {};
    int m_Size[2] = {};
    int m_ColumnX[4] = {};
    int m_ScrollTrackPos[2] = {};
    int m_ScrollBtnPos[2] = {};
    int m_iTrackHeight = 0;
    int m_iTotalMoveScrBtnPixel = 0;
    int m_iRemainMoveScrBtnPixel = 0;
    int m_iTotalMoveScrBtnperStep = 0;
    int m_iRemainMoveScrBtnperStep = 0;
    int m_iMinMoveScrBtnPixelperStep = 0;
    int m_iMaxMoveScrBtnPixelperStep = 0;
    int m_iLongStepBoundary = 0;
    int m_icurMoveScrBtnPixelperStep = 0;
    int m_iAcumMoveMouseScrollPixel = 0;
    int m_iFirstVisibleRow = 0;
    int m_iEndVisibleRow = 0;
    int m_iLastMouseY = 0;
    int m_iScrollState = 0;
    uint8_t m_bScrollEnabled = 0;
};

// C1 0x8E 0x02 [value, 32 bits][destination, 16 bits], both little-endian, sent plain.
void SendRequestMoveMap(uint32_t value, uint16_t destination);
