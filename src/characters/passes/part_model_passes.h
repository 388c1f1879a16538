// The models whose part draw has passes of its own: pulsing and scrolling items, coloured lights by
// level, and wings with sparks, flares, ribbons and particles on their bones.
#pragma once

struct OBJECT;
class BmdModel;

// Runs the first case of the model or the object's type, before the generic part passes; level is
// the glow level (some cases change it), rawLevel the level from the level bits. True when the case
// drew the model completely and the generic passes are skipped.
bool RenderModelSpecificPasses(OBJECT* object, BmdModel* model, int modelNumber, int& level, int rawLevel,
                               float alpha);
