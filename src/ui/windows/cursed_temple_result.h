// The Durizi Ridazi result board (interface 32): the match's outcome and the two sides' players.
#pragma once
#include <cstdint>
#include <vector>

#include "ui/framework/new_ui_empty_window.h"

class CNewUICursedTempleResult : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 32; }
    float GetLayerDepth() override { return 10.2f; }

    struct Row {
        char name[11];
        uint8_t team;
        uint8_t classByte;
        int32_t points;
        uint16_t teamScore;
    };
    // Result 0, the own team 2 (none), both lists empty.
    void ClearResult();
    // C1 BF 04: the scores decide for the own team (a side needs more than the other and at least 2
    // points), and each player row goes to its side's list; rows past the frame's end are not read.
    // STAND-IN (event windows): the board is not drawn and its closing sends nothing yet.
    void SetResult(const uint8_t* frame);

    int m_iResult = 0;  // 0 none, 1 success, 2 failure
    int m_iOwnTeam = 2;
    std::vector<Row> m_Allied, m_Illusion;
};
