// The typed delete code of the deletion confirmation and the deletion request it completes.
#pragma once

constexpr int DELETE_CODE_BYTES = 20;

// Shows the masked code box at the field's corner (screen pixels) with the keyboard focus.
void OpenDeleteCodeInput(int fieldX, int fieldY);
void UpdateDeleteCodeInput();
void RenderDeleteCodeInput();
// Empties the box and lets it go.
void CloseDeleteCodeInput();
// Sets the typed code (what typing does).
void SetDeleteCodeText(const char* code);
// C1 22 F3 02: the chosen character's name in 10 bytes and the typed code in 20, plain and chained.
// The code goes in clear, as the protocol has it; it is never logged, and the box is emptied after.
void RequestDeleteCharacter();
