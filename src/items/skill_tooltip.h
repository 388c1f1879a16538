// The tooltip of a skill of the hero's skill list, drawn by the skill bar and the pet commands.
#pragma once

// The tooltip of the skill in a slot of the hero's list at (x, y).
void RenderSkillTooltip(int x, int y, int skillSlot, int kind, int flag);
