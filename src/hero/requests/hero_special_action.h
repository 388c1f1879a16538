// The per-tick step of the dual-weapon class's own skill actions for a hero that stands.
#pragma once

struct CHARACTER;

// Called by hero control on every tick in which the hero does not walk.
void UpdateHeroSpecialAction(CHARACTER* hero);
