// The Doppelganger arenas' monster visuals of every logic tick, shared by the four arena worlds 65 to 68.
#pragma once

struct OBJECT;
class BmdModel;

// Handled for models 755, 799, 800 and 801: the ice walker's strike and death, the bugbears' walk, the
// treasure goblin's one burst of coins when it falls.
bool DrawDoppelGangerMonsterEffects(OBJECT* object, BmdModel* model);

// The ice walker's strike in its second attack and its death sparks (the arenas and the Rezedaz worlds).
void DrawIceWalkerEffects(OBJECT* object, BmdModel* model);
