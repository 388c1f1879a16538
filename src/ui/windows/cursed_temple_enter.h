// The Durizi Ridazi entry window (interface 30): the entries left in each temple as the server gives them.
#pragma once
#include <cstdint>

#include "ui/framework/new_ui_empty_window.h"

class CNewUICursedTempleEnter : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int kTemples = 6;
    int GetInterfaceId() const override { return 30; }
    float GetLayerDepth() override { return 10.3f; }
    // C1 BF 03: one entry count per temple, temple t at byte t + 3; temples past the frame's end keep
    // their counts.
    // STAND-IN (event windows): the hero's temple is not worked out from the level bands yet, so every
    // temple's count is kept and the window draws none of them.
    void SetEnterCount(const uint8_t* frame);

    uint8_t m_byEnterCounts[kTemples] = {};
    // The NPC talk's two bytes: the second is how often the hero may still enter.
    void SetEnterInfo(uint8_t, uint8_t enterCount) { m_iEnterCount = enterCount; }
    int GetEnterCount() const { return m_iEnterCount; }

private:
    int m_iEnterCount = 0;
};
