// The gate swing: one type of world object swings open over a number of object passes.
#pragma once

struct OBJECT;

// The swing's world, object type and speed; none (-1) after ResetGateSwing. Its steps left are
// g_iGateSwingSteps of the world objects, which the move pass lowers after every pass.
extern int g_iGateSwingWorld;
extern int g_iGateSwingType;
extern float g_fGateSwingSpeed;

void ResetGateSwing();
// A new start replaces a running swing.
void StartGateSwing(int world, int type, int steps, int speed);
// Each tick for every live object the move pass looks at; in the Zivad Ivodov worlds the steps drive the
// fall of the closing ring instead.
void UpdateGateSwing(OBJECT* object);
