// Whether a left click releases the skill charged with the right mouse button.
#pragma once

// True for skill 40 while the left button has just been pressed.
bool IsChargingSkill(int skill);
