// The inventory expansion panel (interface 84): the four expansion pages of the bag beside the
// inventory, the covers of the pages not opened, and the side windows it moves out of its way.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

struct SideWindowGridOffset {
    float x, y;              // the window's item grid from its position
    float secondX, secondY;  // its second grid (only the trade window has one)
    int32_t id;
};

class CNewUIInvenExpansion : public VORN3B::CNewUIEmptyWindow {
public:
    CNewUIInvenExpansion();
    ~CNewUIInvenExpansion() override;
    int GetInterfaceId() const override { return 84; }
    float GetLayerDepth() override { return 4.2f; }

    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void SetPos(int x, int y) override;
    // Opens pages 1 to n (5 or more opens none) and gives the inventory n + 1 pages; true for n >= 1.
    bool SetExpansionCount(int count);
    int GetExpansionCount() const;
    bool IsPageOpened(int area) const { return area >= 0 && area < 4 && m_byPageOpened[area] != 0; }
    bool IsMouseOver();
    void GetPagePos(int area, int* x, int* y) const;
    // The first visible window of the side-window list, else the default.
    int FindOpenSideWindow(int defaultId) const;
    int GetOpenSideWindow(int defaultId) const { return FindOpenSideWindow(defaultId); }
    bool PlaceSideWindow(int id);
    void RestoreSideWindows();
    void GetSideWindowGridPos(int id, bool second, int* x, int* y) const;

    void OpeningProcess() override;
    bool ClosingProcess() override;
    bool Render() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

private:
    void InitSideWindowTable();
    void SetButtonInfo();
    void LoadImages();
    void UnloadImages();

    uint8_t m_byPageOpened[4] = {};
    int m_PageAreas[4][2] = {};
    VORN3B::CNewUIButton m_BtnExit;
    std::vector<int32_t> m_SideWindows;
    std::map<int32_t, SideWindowGridOffset> m_SideWindowTable;
    VORN3B::CWindowImageSet m_Images;
};
