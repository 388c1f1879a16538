// The Durizi Ridazi entry window (interface 30): the hero's temple by level, the entries left and the
// enter request with the entry ticket.
#pragma once
#include <cstdint>

#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"

constexpr int ITEM_TYPE_CURSED_TEMPLE_TICKET = 6707;  // its level is the temple
constexpr int ITEM_TYPE_CURSED_TEMPLE_PASS = 6717;    // any temple

// C1 BF 00 [temple 1-6][inventory slot]: plain.
void SendRequestEnterCursedTemple(int temple, int inventorySlot);

class CNewUICursedTempleEnter : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int kTemples = 6;
    static constexpr int WIDTH = 230, HEIGHT = 252;

    bool Create(VORN3B::CNewUIManager* manager, int x = 0, int y = 0);
    void SetPos(int x, int y) override;
    int GetInterfaceId() const override { return 30; }
    float GetLayerDepth() override { return 10.3f; }
    bool Render() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    // The NPC talk's two bytes: the second is how often the hero may still enter.
    void SetEnterInfo(uint8_t, uint8_t enterCount) { m_iEnterCount = enterCount; }
    // C1 BF 03: one entry count per temple, temple t at byte t + 3; only the hero's temple's count is
    // kept, and nothing changes while the hero has no temple or the frame ends before its byte.
    void SetEnterCount(const uint8_t* frame);
    int GetEnterCount() const { return m_iEnterCount; }

    // A third class gets temple 6, other heroes the level band that holds their level; false for none.
    static bool GetTempleLevel(int* temple);
    // The bag slot of a ticket of the temple's level, else of a pass; false for none or no temple.
    static bool FindTicket(int* bagSlot, int temple);

    VORN3B::CNewUIButton& GetEnterButton() { return m_Buttons[0]; }
    VORN3B::CNewUIButton& GetCloseButton() { return m_Buttons[1]; }

private:
    VORN3B::CNewUIButton m_Buttons[2];  // enter, close
    int m_iEnterCount = 0;
};
