// The client's own cursor: the sprite chosen from what lies under the cursor, drawn last in a frame.
#pragma once

// What the sprite depends on in a frame.
struct CursorInputs {
    int classicMode = 0;           // the classic interface holds the input when not 0
    int selectedItem = -1, selectedNpc = -1, selectedOperate = -1, selectedCharacter = -1;
    int operateModel = -1;         // model number of the selected operate object
    int world = 0;
    bool heroInSafeZone = false;
    bool canAttack = false;        // CanAttackCharacter()
    bool mouseOnInterface = false;
    bool commandWindowOpen = false;
    int commandCursorState = 0;    // 9 a command waits for its target, 0 plain, 1 after a press
    bool repairMode = false;       // inventory repair mode or the shop's repair state
    int repairTooltipState = 0;    // 2 after the tooltip of a damaged item
    bool leftButton = false;
    bool dontMove = false;         // the last ground click hit a tile that cannot be walked on
    float frameTime = 0.0f;        // milliseconds
};

// One drawing of a sprite; rotated sprites are centred on (x, y), plain ones start at (x, y).
struct CursorSprite {
    bool drawn = false;
    int texture = 0;
    float x = 0, y = 0;
    float u = 0, v = 0, width = 1, height = 1;
    bool rotated = false;
    float angle = 0;
};

// The sprite for a frame at the cursor point (mouseX, mouseY); a pure function of its inputs.
CursorSprite ChooseCursorSprite(const CursorInputs& in, int mouseX, int mouseY);
// The inputs of this frame: the selections, the hero, the windows, the buttons.
CursorInputs GatherCursorInputs();
// Gathers the inputs of this frame and draws the cursor (between Begin2DMode and End2DMode).
void RenderCursor();
