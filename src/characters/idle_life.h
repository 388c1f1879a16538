// The idle life of NPCs and player-model figures (least form: the figures' idle actions, no idle texts).
#pragma once

struct CHARACTER;
struct OBJECT;

// NPC speech balloons (least form: none are shown yet).
void ShowNpcIdleText(CHARACTER* character, OBJECT* object);
// The next idle action of a figure whose action ended: back to 1 from any other action; from 1
// mostly 1 again, sometimes one of the gestures 191, 193, 205 or 199.
void PickIdleVariation(CHARACTER* character, OBJECT* object);
