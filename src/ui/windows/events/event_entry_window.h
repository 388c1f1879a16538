// The entry window of a levelled event: one enter button per stage, only the hero's stage unlocked, and
// the enter request with the bag slot of the hero's ticket.
#pragma once

#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/windows/npcs/npc_window_frame.h"

struct EntryLevelRange {
    int lowest, highest;
};

class CNewUIEventEntryWindow : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int MAX_ENTER_BUTTONS = 8;
    static constexpr int WIDTH = 190, HEIGHT = 429;

    ~CNewUIEventEntryWindow() override;
    bool Create(VORN3B::CNewUIManager* manager, int x = 0, int y = 0);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void SetPos(int x, int y) override;
    void OpeningProcess() override;
    bool ClosingProcess() override;
    bool Render() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    // The button of the hero's stage by class and level: the last one for a third class at 400, else
    // the range that holds the level, else the first.
    int CheckLimitLevel() const;
    int GetChosenButton() const { return m_iChosenButton; }
    int GetButtonCount() const { return m_Layout.buttons; }
    VORN3B::CNewUIButton& GetEnterButton(int i) { return m_EnterButtons[i]; }

protected:
    struct Layout {
        int buttons;         // stages; the last one has no level range
        int buttonTop;       // first enter button below the origin
        int descriptionTop;  // first description line below the origin
        const EntryLevelRange* ranges;
        int rangeCaption;    // "stage %d (%d-%d)"
        int lastCaption;     // "stage %d" of the last stage
        int title;
    };
    explicit CNewUIEventEntryWindow(const Layout& layout) : m_Layout(layout) {}

    virtual void RenderDescription(int x, int y) = 0;
    // The bag slot of a ticket for the button's stage, -1 when the bag holds none.
    virtual int FindTicketSlot(int button) const = 0;
    virtual void SendEnterRequest(int button, int bagSlot) = 0;
    virtual int GetNoTicketText() const = 0;

private:
    bool BtnProcess();

    Layout m_Layout;
    VORN3B::CNewUIButton m_CloseButton;
    VORN3B::CNewUIButton m_EnterButtons[MAX_ENTER_BUTTONS];
    int m_iChosenButton = 1;
    CNpcWindowImages m_Images;
};
