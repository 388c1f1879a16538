// The tooltip of a skill of the hero's skill list, drawn by the skill bar and the pet commands.
#pragma once

// Fills the tooltip line buffer for the skill in a slot of the hero's list; the lines written, 0 for an
// empty or unknown slot.
int BuildSkillTooltipLines(int skillSlot);
// The tooltip of the skill in a slot of the hero's list at (x, y): moved up by its height unless the
// anchor is set (then the box grows upward from y).
void RenderSkillTooltip(int x, int y, int skillSlot, int reserved, int anchor);
