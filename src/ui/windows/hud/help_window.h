// The help window (interface 36): four pages of help texts in a tooltip box, F1 to turn, Esc to close.
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIHelpWindow : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int kPages = 4;

    int GetInterfaceId() const override { return 36; }
    float GetLayerDepth() override { return 8.3f; }
    float GetKeyEventOrder() override { return 10.0f; }
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    void OpeningProcess() override { m_iPage = 0; }
    // The window menu's help entry: the next page, closed after page 1.
    void NextPage();
    int GetPage() const { return m_iPage; }
    // Fills the tooltip lines with the page's texts; the line count and the page's alignment, or
    // 0 lines for a page that does not exist.
    static int FillPage(int page, int* alignment);

    bool Render() override;
    bool UpdateKeyEvent() override;

private:
    int m_iPage = 0;
};
