// The castle-siege battle skill on the Shift key: held, the battle skill chosen in the siege frame is
// the hero's current skill once his kills reach its requirement; released, the earlier skill returns.
#pragma once

void UpdateBattleSkillShiftKey();
