// Arrows, bolts and thrown darts: the shots of bows and crossbows and the projectiles built like them.
#pragma once

// Gives every arrow and bolt type its set-up and per-tick step.
void RegisterArrowEffects();
