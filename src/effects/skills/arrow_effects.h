// Arrows, bolts and thrown darts: the shots of bows and crossbows and the projectiles built like them.
#pragma once

struct OBJECT;

// The set-up the arrow types share (their own rows for some), after the creator's defaults.
void CreateArrow(OBJECT* effect);
// Gives every arrow and bolt type its set-up and per-tick step.
void RegisterArrowEffects();
