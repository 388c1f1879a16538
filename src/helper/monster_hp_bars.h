// The health bars over the monsters whose HP the server reports (least form).
#pragma once

// The bars of the monsters in view that have an entry and the selected one's HP (least form: no
// message fills the entries yet, so no monster has one and nothing is drawn).
void RenderMonsterHPBars();
