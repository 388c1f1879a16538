// The quick command window (interface 39): a pop-up of six actions on one player near the hero, opened
// at the cursor by Alt and a right click.
#pragma once
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

// How near, in world units, a player must stand for the pop-up to open and to stay open.
constexpr float QUICK_COMMAND_REACH = 300.0f;

class CNewUIQuickCommandWindow : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int ENTRIES = 6;
    enum { TRADE, SHOP_VIEW, PARTY, FOLLOW, DUEL, WEB_PAGE };

    ~CNewUIQuickCommandWindow() override { Release(); }
    int GetInterfaceId() const override { return 39; }
    float GetLayerDepth() override { return 2.0f; }
    float GetKeyEventOrder() override { return 10.0f; }

    bool Create(VORN3B::CNewUIManager* manager, int x = 0, int y = 0);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    bool Render() override;
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;
    void OpeningProcess() override { m_iHovered = m_iTarget = -1; }
    bool ClosingProcess() override {
        m_iHovered = m_iTarget = -1;
        return true;
    }

    void OpenAt(const char* name, int characterIndex, int x, int y);
    void Close();
    int GetTarget() const { return m_iTarget; }
    int GetHovered() const { return m_iHovered; }

private:
    void RunEntry(int entry);
    static void OpenWebPage(const char* name);

    int m_iHovered = -1;
    char m_szName[32] = {};
    int m_iTarget = -1;
    VORN3B::CWindowImageSet m_Images;
};

// The pop-up on the player under the cursor when it stands within reach; a farther player gets the
// chat log's refusal. Worlds and buffs that forbid it are the caller's to test.
void OpenQuickCommandOn(int characterIndex);
