// The Zedivez tower's entry NPC window (interface 29): the battle's state as the server last gave it and
// the entry answer's box.
#pragma once
#include <cstdint>

#include "ui/framework/new_ui_empty_window.h"

class CNewUIZedivez2ndEnterNpc : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 29; }
    float GetLayerDepth() override { return 10.1f; }
    // STAND-IN (event windows): from the enter button until the entry NPC's animation ends; the least
    // form has no enter button, so the NPC never animates.
    bool IsNpcAnimating() const { return false; }
    // Ignored while a message box is open; otherwise kept and the window opens when hidden.
    // STAND-IN (event windows): the dialogue's lines (texts 2149-2176) and the enter button are not drawn.
    void SetStateInfo(uint8_t state, uint8_t detail, uint8_t entryAllowed, uint8_t count, uint32_t seconds);
    // The answer's text in an OK box; the dialogue is reset and the window closes.
    void ReceiveEnterResult(uint8_t result);
    // The text of an entry answer.
    static int EnterResultText(uint8_t result);

    uint8_t m_byState = 0, m_byDetail = 0, m_byEntryAllowed = 0, m_byCount = 0;
    uint32_t m_dwSeconds = 0;
};
