// The guild-war and battle-soccer score board (interface 46): a score, a guild mark and a guild name on
// each of its two lines, drawn from the war state every frame.
#pragma once
#include <cstdint>

#include "ui/windows/events/score_board_window.h"

class CNewUIBattleSoccerScore : public CNewUIScoreBoardWindow {
public:
    // What one line shows: the score, the guild mark slot (-1 for none) and the name.
    struct Line {
        int score;
        int markSlot;
        const char* name;
        uint32_t colour;
    };

    int GetInterfaceId() const override { return 46; }
    float GetLayerDepth() override { return 1.8f; }

    // The war's lines while the hero's guild is at war, else the battle-soccer lines, else none: false.
    static bool GetLines(Line lines[2]);

protected:
    void RenderContents() override;
};
