// The effect types outside the two type tables: world decoration (ornaments, butterflies, flyers, the
// circling dragon, clouds), snowman pieces, spears, the falling staff, the monk's multishot and cloud,
// flare embers and buff sparks, and the red fire.
#pragma once

// Gives those types their set-ups and per-tick steps.
void RegisterDecorationEffects();
